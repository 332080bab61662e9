#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <regex>

#include "cli_test_support.h"
#include "solva_cli/cli_options.h"
#include "solva_cli/log_file.h"
#include "solva_cli/log_records.h"

namespace {

using cli_test::readFile;

TEST(CLogFile, AnEmptyNameIsRefusedWithARedLine) {
  solva_cli::CLogFile log;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(log.LogfileOpen(""));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "\x1b[0;31mError: LogfileOpen - No filename specified.\x1b[0m\n");
  EXPECT_FALSE(log.IsOpen());
  EXPECT_EQ(log.FileName(), "");
}

TEST(CLogFile, AppendsAndNeverTruncates) {
  cli_test::ScratchDir dir;
  const std::string path = dir.file("solva.log");
  {
    solva_cli::CLogFile log;
    EXPECT_TRUE(log.LogfileOpen(path));
    EXPECT_EQ(log.FilePath(), path);
    EXPECT_EQ(readFile(path), "");  // created when missing
    log.Append("first\n");
  }
  solva_cli::CLogFile again;
  again.LogfileOpen(path);
  again.Append("second\n");
  again.Close();
  again.Append("after close\n");
  EXPECT_EQ(readFile(path), "first\nsecond\n");
}

TEST(CLogFile, ASecondOpenFailsTheStream) {
  cli_test::ScratchDir dir;
  solva_cli::CLogFile log;
  log.LogfileOpen(dir.file("a.log"));
  EXPECT_TRUE(log.LogfileOpen(dir.file("b.log")));
  EXPECT_TRUE(log.IsOpen());
  EXPECT_EQ(log.FileName(), dir.file("b.log"));
  log.Append("line\n");
  log.Close();
  EXPECT_EQ(readFile(dir.file("a.log")), "");
  EXPECT_FALSE(std::filesystem::exists(dir.file("b.log")));
}

TEST(CLogFile, AnOpenAfterAFailedOneWorks) {
  cli_test::ScratchDir dir;
  solva_cli::CLogFile log;
  log.LogfileOpen(dir.file("missing/a.log"));
  EXPECT_TRUE(log.LogfileOpen(dir.file("b.log")));
  log.Append("line\n");
  log.Close();
  EXPECT_EQ(readFile(dir.file("b.log")), "line\n");
}

TEST(CLogFile, AFolderThatDoesNotExistLosesTheLinesQuietly) {
  cli_test::ScratchDir dir;
  const std::string path = dir.file("missing/solva.log");
  solva_cli::CLogFile log;
  testing::internal::CaptureStdout();
  EXPECT_TRUE(log.LogfileOpen(path));
  log.Append("line\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_TRUE(log.IsOpen());
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(LogRecords, TimestampIsDayMonthYearAndTime) {
  const char* oldTz = std::getenv("TZ");
  const std::string saved = oldTz ? oldTz : "";
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  std::tm when{};
  when.tm_year = 2026 - 1900;
  when.tm_mon = 11;
  when.tm_mday = 14;
  when.tm_hour = 9;
  when.tm_min = 5;
  when.tm_sec = 7;
  EXPECT_EQ(solva_cli::LogTimestamp(::timegm(&when)), "14.12.2026 09:05:07");
  if (oldTz) ::setenv("TZ", saved.c_str(), 1);
  else ::unsetenv("TZ");
  ::tzset();
}

TEST(LogRecords, RecordsFromTheirFixedPieces) {
  EXPECT_EQ(solva_cli::EraseRecord("SN=0A1B2C3D;REV=1026"), "CMD=erase;STATE=success;SN=0A1B2C3D;REV=1026;");
  EXPECT_EQ(solva_cli::EraseRecord(""), "CMD=erase;STATE=success;;");
  EXPECT_EQ(solva_cli::WriteRecord("", "/tmp/x.solva"), "CMD=write;STATE=success;;FILE=/tmp/x.solva;");
}

TEST(LogRecords, WriteLogLineNeedsTheOptionARecordAndAnOpenLog) {
  cli_test::ScratchDir dir;
  const std::string path = dir.file("solva.log");
  solva_cli::theCliOptions.logEnabled = true;
  solva_cli::WriteLogLine("CMD=erase;STATE=success;;");  // not open yet: nothing, no crash
  solva_cli::theLogFile.LogfileOpen(path);
  solva_cli::WriteLogLine("CMD=erase;STATE=success;;");
  solva_cli::WriteLogLine("");
  solva_cli::theCliOptions.logEnabled = false;
  solva_cli::WriteLogLine("CMD=write;STATE=success;;FILE=x;");
  solva_cli::theLogFile.Close();

  const std::regex line(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d: CMD=erase;STATE=success;;\n)");
  EXPECT_TRUE(std::regex_match(readFile(path), line)) << readFile(path);
}

}  // namespace
