/*
 * Tests how console lines are formatted: red error lines with a hex code, plain progress lines,
 * verbose-only info output, and the usage text. Also tests how an internal code becomes the
 * process exit status.
 */
#include "solva_cli/console_lines.h"

#include <gtest/gtest.h>

#include "expected_usage.h"
#include "solva_cli/cli_options.h"
#include "solva_cli/exit_codes.h"

namespace {

using solva_cli::ErrorLine;
using solva_cli::ProgressLine;

TEST(ConsoleLines, ErrorLineIsRedWithTheWholeCodeInFourLowerCaseDigits) {
  const std::string esc = "\x1b";
  EXPECT_EQ(ErrorLine("Error: No SOLVA found on system", 1),
            esc + "[31mError: No SOLVA found on system. Code=0x0001" + esc + "[0m\n");
  // The code is the whole value as four lower-case hex digits: 64 gives 0040, 256 gives 0100 and
  // 0xABCD gives abcd.
  EXPECT_EQ(ErrorLine("x", 64), esc + "[31mx. Code=0x0040" + esc + "[0m\n");
  EXPECT_EQ(ErrorLine("x", 256), esc + "[31mx. Code=0x0100" + esc + "[0m\n");
  EXPECT_EQ(ErrorLine("x", 0xABCD), esc + "[31mx. Code=0xabcd" + esc + "[0m\n");
}

TEST(ConsoleLines, ProgressLineHasNoColourAndCodeZero) {
  EXPECT_EQ(ProgressLine("Erase SOLVA"), "Erase SOLVA. Code=0x0000\n");
}

// PrintInfo reads the global theCliOptions.verbose. The test sets it back to false at the end, so
// later tests in the same process start quiet.
TEST(ConsoleLines, PrintInfoWritesOnlyWhenVerbose) {
  solva_cli::theCliOptions.verbose = false;
  testing::internal::CaptureStdout();
  solva_cli::PrintInfo("Start programming SOLVA");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  solva_cli::theCliOptions.verbose = true;
  testing::internal::CaptureStdout();
  solva_cli::PrintInfo("Start programming SOLVA");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Start programming SOLVA. Code=0x0000\n");
  solva_cli::theCliOptions.verbose = false;
}

TEST(ConsoleLines, UsageTextLineByLine) { EXPECT_EQ(solva_cli::UsageText(), cli_test::expectedUsage()); }

// Codes up to 64 pass through unchanged, while 256 is turned into 255.
TEST(ExitCodes, OnlyTheFileContentCodeChangesOnItsWayOut) {
  for (int code : {0, 1, 2, 4, 8, 16, 64}) EXPECT_EQ(solva_cli::ProcessExitStatus(code), code);
  // 256 would read as 0 (success) in an 8-bit process status.
  EXPECT_EQ(solva_cli::ProcessExitStatus(256), 255);
}

}  // namespace
