/*
 * Tests ParseArguments by feeding it argument lists with a program name put in front. The tests
 * cover the single-letter flags, which arguments set nothing, when a PIN is taken, and the file
 * and log values, including a log that is opened during parsing.
 */
#include "solva_cli/cli_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "cli_test_support.h"
#include "solva_cli/log_file.h"

namespace {

using solva_cli::CliOptions;

struct Parsed {
  CliOptions options;
  chip::Pin pin{};
};

// The program name becomes argv[0], as a real command line has it. The c_str pointers stay valid
// because arguments outlives the call, and the caller's log file is passed in so tests can inspect
// it afterwards.
Parsed parse(std::vector<std::string> arguments, solva_cli::CLogFile& logFile) {
  arguments.insert(arguments.begin(), "solva_cli");
  std::vector<const char*> argv;
  for (const std::string& a : arguments) argv.push_back(a.c_str());
  Parsed parsed;
  solva_cli::ParseArguments(static_cast<int>(argv.size()), argv.data(), parsed.options, parsed.pin, logFile);
  return parsed;
}

// For tests that do not look at the log, a local log file is created and discarded.
Parsed parse(std::vector<std::string> arguments) {
  solva_cli::CLogFile logFile;
  return parse(std::move(arguments), logFile);
}

// kSample is the byte form of "0123456789abcdef", and kOnes is the byte form of sixteen 1 digits.
const chip::Pin kSample{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
const chip::Pin kOnes{0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11};
const chip::Pin kZero{};

// Both -l and -f are given with no value after them, so their names stay empty and no PIN is set.
TEST(ParseArguments, TheSixFlagOptionsSetTheirFields) {
  const Parsed p = parse({"-h", "-v", "-i", "-c", "-l", "-f"});
  EXPECT_TRUE(p.options.help && p.options.verbose && p.options.info && p.options.clear && p.options.logEnabled &&
              p.options.fileOption);
  EXPECT_TRUE(p.options.logFileName.empty());
  EXPECT_TRUE(p.options.fileName.empty());
  EXPECT_FALSE(p.options.pinValid);
}

TEST(ParseArguments, OtherOptionsSetNothing) {
  // Each entry fails in a different way: a long word, a -p with no value, an unknown letter, a
  // doubled dash, a doubled letter, a PIN joined to its option, or a bare dash.
  const Parsed p = parse({"-help", "-p", "-x", "--v", "-vv", "-p0123456789abcdef", "-"});
  EXPECT_FALSE(p.options.help || p.options.verbose || p.options.info || p.options.clear || p.options.logEnabled ||
               p.options.fileOption || p.options.pinValid);
}

struct PinCase {
  const char* name;
  std::vector<std::string> arguments;
  bool valid;
  chip::Pin pin;
};

// Lets the test library print a failing case by name, arguments and PIN in hex instead of as raw
// bytes.
void PrintTo(const PinCase& c, std::ostream* os) {
  *os << c.name << ": arguments " << testsupport::QuotedList(c.arguments) << ", valid " << std::boolalpha << c.valid
      << ", PIN " << testsupport::HexBytes(c.pin.data(), c.pin.size());
}

class PinValues : public testing::TestWithParam<PinCase> {};

TEST_P(PinValues, OnlyA16DigitHexValueAfterDashPIsTaken) {
  const Parsed p = parse(GetParam().arguments);
  EXPECT_EQ(p.options.pinValid, GetParam().valid);
  EXPECT_EQ(p.pin, GetParam().pin);
}

// A value is taken only when the last option seen was -p and it has exactly 16 hex digits of
// either case. "lastOptionStays" shows that a rejected value does not end -p, so a later value is
// still taken. The name lambda turns each case name into the test's suffix, so names must be
// unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Table, PinValues,
    testing::Values(PinCase{"lower", {"-p", "0123456789abcdef"}, true, kSample},
                    PinCase{"upper", {"-p", "0123456789ABCDEF"}, true, kSample},
                    PinCase{"fifteen", {"-p", "0123456789abcde"}, false, kZero},
                    PinCase{"seventeen", {"-p", "0123456789abcdef0"}, false, kZero},
                    PinCase{"nonhex", {"-p", "0123456789abcdeg"}, false, kZero},
                    PinCase{"blank", {"-p", "0123456789abcd f"}, false, kZero},
                    // A failing value neither clears nor splices an earlier PIN.
                    PinCase{"failAfterGood", {"-p", "1111111111111111", "01g3456789abcdef"}, true, kOnes},
                    PinCase{"failNearEnd", {"-p", "1111111111111111", "0123456789abcdeg"}, true, kOnes},
                    PinCase{"secondReplaces", {"-p", "1111111111111111", "0123456789abcdef"}, true, kSample},
                    PinCase{"afterFlag", {"-v", "0123456789abcdef"}, false, kZero},
                    PinCase{"beforeAnyOption", {"0123456789abcdef"}, false, kZero},
                    PinCase{"otherOption", {"-x", "0123456789abcdef"}, false, kZero},
                    PinCase{"lastOptionStays", {"-p", "xx", "0123456789abcdef"}, true, kSample}),
    [](const testing::TestParamInfo<PinCase>& info) { return std::string(info.param.name); });

// A later value replaces an earlier one. A value before the option is ignored. A one-character
// value leaves the name empty even though the flag is set, while two characters are already taken
// as a name.
TEST(ParseArguments, FileValues) {
  EXPECT_EQ(parse({"-f", "a.solva", "b.solva"}).options.fileName, "b.solva");
  const Parsed shortName = parse({"-f", "a"});
  EXPECT_TRUE(shortName.options.fileOption);
  EXPECT_EQ(shortName.options.fileName, "");
  const Parsed before = parse({"x.solva", "-f"});
  EXPECT_EQ(before.options.fileName, "");
  const Parsed twoLetters = parse({"-v", "-f", "ab"});
  EXPECT_TRUE(twoLetters.options.fileOption);
  EXPECT_EQ(twoLetters.options.fileName, "ab");
  // An option and its value run together are one option that sets nothing.
  EXPECT_FALSE(parse({"-fa.solva"}).options.fileOption);
}

// The log file is opened and created on disk while the arguments are parsed, even when -h comes
// after it.
TEST(ParseArguments, ALogValueOpensTheLogAtOnce) {
  cli_test::ScratchDir dir;
  const std::string path = dir.file("solva.log");
  solva_cli::CLogFile logFile;
  const Parsed p = parse({"-l", path, "-h"}, logFile);
  EXPECT_TRUE(p.options.logEnabled);
  EXPECT_EQ(p.options.logFileName, path);
  EXPECT_TRUE(logFile.IsOpen());
  EXPECT_EQ(logFile.FileName(), path);
  EXPECT_TRUE(std::filesystem::exists(path));
}

// As with -f, a one-character value is no name, so nothing is opened.
TEST(ParseArguments, AOneCharacterLogValueIsNoName) {
  solva_cli::CLogFile logFile;
  const Parsed p = parse({"-l", "a"}, logFile);
  EXPECT_TRUE(p.options.logEnabled);
  EXPECT_EQ(p.options.logFileName, "");
  EXPECT_FALSE(logFile.IsOpen());
}

}  // namespace
