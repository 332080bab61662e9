// solva_cli as a program: the programming run against simulated chips.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <tuple>

#include "cli_run_fixture.h"

namespace {

using cli_test::bytesOf;
using cli_test::CliRunTest;
using cli_test::kDefaultPin;
using cli_test::kFirstImageLine;
using cli_test::red;
using cli_test::request;
using Reports = std::vector<chipsim::Report>;

// The chip state below starts with this PIN, and the erase step is sent with it, so the two forms
// must name the same eight bytes.
const chipsim::Pin kUserPin{0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
const char* const kUserPinText = "1122334455667788";
const std::string kStamp = R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d: )";

// Bytes that the hex text does not reach stay zero.
chipsim::Pin pinOf(const std::string& hex) {
  chipsim::Pin pin{};
  const std::vector<std::uint8_t> bytes = bytesOf(hex);
  std::copy(bytes.begin(), bytes.end(), pin.begin());
  return pin;
}

// The reports a complete run sends for the project lines, in their order:
// information, erase with the user's PIN, then with the default PIN the 248
// blocks, custom data, options, pointing device, the new PIN, the lock with
// the new PIN when the file asks for it, and the debounce index.
Reports programmingReports(const std::vector<std::string>& lines, bool withDebounce) {
  // Worked count: 1 information + 1 erase + 248 blocks + custom data, options, pointing device and
  // new PIN gives 254 reports. The lock and the debounce each add one, for at most 256.
  Reports reports{cli_test::infoRequest(), request(3, 0, kUserPin)};
  for (int n = 0; n < 248; ++n)
    reports.push_back(request(2, static_cast<std::uint8_t>(n), kDefaultPin, bytesOf(lines[kFirstImageLine + n])));
  reports.push_back(request(5, 0, kDefaultPin, bytesOf(lines[1])));
  std::vector<std::uint8_t> options = bytesOf(lines[2]);
  options.push_back(0xFF);
  const std::vector<std::uint8_t> leds = bytesOf(lines[5]);
  const std::vector<std::uint8_t> dimLed = bytesOf(lines[4]);
  options.insert(options.end(), leds.begin(), leds.end());
  options.insert(options.end(), dimLed.begin(), dimLed.begin() + 15);
  options.resize(65 - 13, 0xFF);
  reports.push_back(request(8, 0, kDefaultPin, options));
  reports.push_back(request(10, 0, kDefaultPin, bytesOf(lines[3])));
  reports.push_back(request(4, 0, kDefaultPin, bytesOf(lines[0])));
  if (lines[6] == "01") reports.push_back(request(6, 0, pinOf(lines[0])));
  if (withDebounce) reports.push_back(request(13, 0, kDefaultPin, bytesOf(lines[255])));
  return reports;
}

// count must not exceed all.size(); callers derive it from the position of a command in all.
Reports firstReports(const Reports& all, std::size_t count) { return Reports(all.begin(), all.begin() + count); }

class ProgrammingRun : public CliRunTest {
 protected:
  // The lines are kept so that the expected reports are built from what the file holds.
  void project(const std::vector<std::string>& lines) {
    lines_ = lines;
    cli_test::writeFile(file_, cli_test::utf16leFile(lines));
  }
  // The file, the user's PIN and the log always come first; extra arguments such as "-v" or "-i"
  // follow them.
  cli_test::CliRun program(const std::vector<std::string>& more = {}) {
    std::vector<std::string> arguments{"-f", file_, "-p", kUserPinText, "-l", log_};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return run(arguments);
  }

  std::vector<std::string> lines_;
  std::string file_ = dir_.file("project.solva");
  std::string log_ = dir_.file("solva.log");
};

TEST_F(ProgrammingRun, WritesTheWholeProjectAndLogsIt) {
  chipState("chips = 1\n[chip 0]\npin = 1122334455667788\n");
  project(cli_test::distinctiveLines());
  const cli_test::CliRun r = program({"-v"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(r.out,
            "Start programming SOLVA. Code=0x0000\n"
            "Erase SOLVA. Code=0x0000\n"
            "Success: Write complete. Code=0x0000\n");
  // Report byte 1 holds the command code, which the other tests check directly.
  cli_test::expectReports(received(), programmingReports(lines_, true));

  const chipsim::Chip chip = cli_test::readState(state_).chips[0];
  // Block n lands at offset 32 * n of the chip's image.
  for (int n = 0; n < 248; ++n) {
    const std::vector<std::uint8_t> block = bytesOf(lines_[kFirstImageLine + n]);
    ASSERT_TRUE(std::equal(block.begin(), block.end(), chip.image.begin() + 32 * n)) << n;
  }
  EXPECT_EQ(chip.pin, pinOf(lines_[0]));
  EXPECT_FALSE(chip.secured());
  EXPECT_EQ(chip.debounce, 0x04);

  const std::string log = cli_test::readFile(log_);
  // The chip's state sets no serial, and the record shows it as 00000001. Everything before the
  // record must be exactly one timestamp.
  const std::string record = "CMD=write;STATE=success;SN=00000001;REV=1026;FILE=" + file_ + ";\n";
  ASSERT_GT(log.size(), record.size());
  EXPECT_TRUE(std::regex_match(log.substr(0, log.size() - record.size()), std::regex(kStamp))) << log;
  EXPECT_EQ(log.substr(log.size() - record.size()), record);
}

TEST_F(ProgrammingRun, LocksWithTheNewPinBeforeTheDebounce) {
  chipState("chips = 1\n");
  std::vector<std::string> lines = cli_test::distinctiveLines();
  lines[6] = "01";
  project(lines);
  const cli_test::CliRun r = program();
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  const Reports sent = received();
  cli_test::expectReports(sent, programmingReports(lines_, true));
  ASSERT_GE(sent.size(), 2u);
  // The lock (command 6) is next to last, just before the debounce (command 13).
  EXPECT_EQ(sent[sent.size() - 2][1], 6);
  EXPECT_EQ(sent.back()[1], 13);
  EXPECT_TRUE(cli_test::readState(state_).chips[0].secured());
}

// With version 1025 no debounce report is sent, and the chip's debounce stays at 0xFF.
TEST_F(ProgrammingRun, AnOlderChipGetsNoDebounce) {
  chipState("chips = 1\n[chip 0]\nversion = 1025\n");
  project(cli_test::distinctiveLines());
  EXPECT_EQ(program().status, 0);
  cli_test::expectReports(received(), programmingReports(lines_, false));
  EXPECT_EQ(cli_test::readState(state_).chips[0].debounce, 0xFF);
}

TEST_F(ProgrammingRun, TheCheckedInSampleProject) {
  chipState("chips = 1\n");
  // The fixtures folder is <root>/tests/solva_cli/fixtures.
  file_ =
      (std::filesystem::path(SOLVA_TEST_FIXTURES).parent_path().parent_path().parent_path() / "samples" / "demo.solva")
          .string();
  // file_ is reassigned before program(), so the arguments name the sample file.
  const cli_test::CliRun r = program();
  EXPECT_EQ(r.status, 0) << r.out;
  // The sample is UTF-16LE text of ASCII characters: its 8-bit text is
  // every other byte.
  const std::string bytes = cli_test::readFile(file_);
  // The list starts with one empty line for the first characters. Each line feed starts a new
  // line, so the final line feed leaves an empty last entry.
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    if (bytes[i] == '\n')
      lines.emplace_back();
    else
      lines.back() += bytes[i];
  }
  ASSERT_EQ(lines.size(), 257u);  // 256 lines and nothing after the last line feed
  lines.pop_back();
  cli_test::expectReports(received(), programmingReports(lines, true));
}

struct StepFault {
  const char* name;
  int command;
  const char* message;
};

// Lets gtest print a parameter as its name, command and quoted message.
void PrintTo(const StepFault& c, std::ostream* os) {
  *os << c.name << ": command " << c.command << ", message " << testsupport::Quoted(c.message);
}

// The steps of a programming run, by the command code each one sends, and
// the line a failure there ends with.
const StepFault kSteps[] = {
    {"erase", 3, "Error: Can not erase Solvane"},
    {"blocks", 2, "Error: Fail to write keytables"},
    {"customData", 5, "Error: Fail to write custom data"},
    {"options", 8, "Error: Fail to write LED data"},
    {"mouse", 10, "Error: Fail to write mouse data"},
    {"newPin", 4, "Error: Fail to write new PIN"},
    {"lock", 6, "Error: Fail to write LOCK"},
    {"debounce", 13, "Error: Fail to write debounce"},
};

class FailingStep : public ProgrammingRun, public testing::WithParamInterface<StepFault> {};

// The fault answers the step's command with status 3. With the lock asked for, every step in
// kSteps is sent.
TEST_P(FailingStep, EndsTheRunWithNothingSentAfterIt) {
  chipState("chips = 1\n[chip 0]\nfault = status 3 command " + std::to_string(GetParam().command) + "\n");
  std::vector<std::string> lines = cli_test::distinctiveLines();
  lines[6] = "01";
  project(lines);
  const cli_test::CliRun r = program();
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.out, red(GetParam().message, "0004"));
  const Reports all = programmingReports(lines_, true);
  // through stops at the first report with the step's command; +1 keeps that failing report, which
  // was still sent.
  std::size_t through = 0;
  while (through < all.size() && all[through][1] != GetParam().command) ++through;
  cli_test::expectReports(received(), firstReports(all, through + 1));
  // A failed run leaves the log empty: no record is written.
  EXPECT_EQ(cli_test::readFile(log_), "");
}

INSTANTIATE_TEST_SUITE_P(Steps, FailingStep, testing::ValuesIn(kSteps),
                         [](const testing::TestParamInfo<StepFault>& info) { return std::string(info.param.name); });

// Every status a step can be answered with, at every step: 0 lets the run
// go on to its end and its record; 1 to 4 and a status no command knows
// each end the run at that step with its line, and nothing after it is sent.
class StepStatus : public ProgrammingRun, public testing::WithParamInterface<std::tuple<StepFault, int>> {};

// Worked example for the mouse step (command 10): information at index 0, erase at 1, blocks at 2
// to 249, custom data at 250, options at 251 and mouse at 252. So through is 252, and 253 reports
// are expected.
TEST_P(StepStatus, OnlyStatusZeroLetsTheRunGoOn) {
  const auto& [step, status] = GetParam();
  chipState("chips = 1\n[chip 0]\nserial = 0A1B2C3D\nfault = status " + std::to_string(status) + " command " +
            std::to_string(step.command) + "\n");
  std::vector<std::string> lines = cli_test::distinctiveLines();
  lines[6] = "01";  // the lock step is sent too
  project(lines);
  const cli_test::CliRun r = program();
  const Reports all = programmingReports(lines_, true);
  if (status == 0) {
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "");
    cli_test::expectReports(received(), all);
    const std::string record = "CMD=write;STATE=success;SN=0A1B2C3D;REV=1026;FILE=" + file_ + ";\n";
    const std::string log = cli_test::readFile(log_);
    ASSERT_GT(log.size(), record.size()) << log;
    EXPECT_TRUE(std::regex_match(log.substr(0, log.size() - record.size()), std::regex(kStamp))) << log;
    EXPECT_EQ(log.substr(log.size() - record.size()), record);
    return;
  }
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.out, red(step.message, "0004"));
  std::size_t through = 0;
  while (through < all.size() && all[through][1] != step.command) ++through;
  // Guards that the command is among the expected reports before the prefix is taken.
  ASSERT_LT(through, all.size());
  cli_test::expectReports(received(), firstReports(all, through + 1));
  EXPECT_EQ(cli_test::readFile(log_), "");
}

// 0x55 stands for a status that no command knows.
INSTANTIATE_TEST_SUITE_P(Steps, StepStatus,
                         testing::Combine(testing::ValuesIn(kSteps), testing::Values(0, 1, 2, 3, 4, 0x55)),
                         [](const testing::TestParamInfo<std::tuple<StepFault, int>>& info) {
                           return std::string(std::get<0>(info.param).name) + "Status" +
                                  std::to_string(std::get<1>(info.param));
                         });

// 2 + 101 reports: information, erase and blocks 0 to 100, the last of which gets no answer.
TEST_F(ProgrammingRun, AChipThatStopsAnsweringAtBlock100) {
  chipState("chips = 1\n[chip 0]\nfault = no_answer block 100\n");
  project(cli_test::distinctiveLines());
  const cli_test::CliRun r = program();
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.out, red("Error: Fail to write keytables", "0004"));
  cli_test::expectReports(received(), firstReports(programmingReports(lines_, true), 2 + 101));
  const chipsim::Chip chip = cli_test::readState(state_).chips[0];
  // Block 99's first byte arrived, but block 100 left the image at 0xFF.
  EXPECT_EQ(chip.image[99 * 32], 99);
  EXPECT_EQ(chip.image[100 * 32], 0xFF);
  EXPECT_EQ(cli_test::readFile(log_), "");
}

TEST_F(ProgrammingRun, MoreThanOneChip) {
  chipState("chips = 2\n");
  project(cli_test::distinctiveLines());
  const cli_test::CliRun r = program();
  // With two chips the run stops before any report reaches either of them.
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, red("Error: More than on SOLVA detected.", "0002"));
  EXPECT_TRUE(received(0).empty());
  EXPECT_TRUE(received(1).empty());
}

TEST_F(ProgrammingRun, NoChip) {
  chipState("chips = 0\n");
  project(cli_test::distinctiveLines());
  const cli_test::CliRun r = program();
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, red("Error: No SOLVA found on system", "0001"));
}

// The missing file gives 8, not the 1 of a missing chip, so the file is read before any chip is
// sought.
TEST_F(ProgrammingRun, AMissingFileIsReadBeforeAnyChipIsSought) {
  chipState("chips = 0\n");
  const cli_test::CliRun r = program();
  EXPECT_EQ(r.status, 8);
  EXPECT_EQ(r.out, red("Error: No file to programm", "0008"));
}

// Without "-l", a file named "x" gives code 8 with a line of its own.
TEST_F(ProgrammingRun, NoFileName) {
  chipState("chips = 1\n");
  const cli_test::CliRun r = run({"-f", "x", "-p", kUserPinText});
  EXPECT_EQ(r.status, 8);
  EXPECT_EQ(r.out, red("Error: No solva file selected", "0008"));
}

TEST_F(ProgrammingRun, ABadFileLeavesTheChipUntouched) {
  chipState("chips = 1\n");
  std::vector<std::string> lines = cli_test::distinctiveLines();
  // 'g' is not a hex digit, so block 20 is refused and the whole file with it, before any report
  // is sent.
  lines[kFirstImageLine + 20][10] = 'g';
  project(lines);
  const cli_test::CliRun r = program();
  // The logical code 256 leaves the process as 255.
  EXPECT_EQ(r.status, 255);
  // The red line still shows the code as 0100, which is 256.
  EXPECT_EQ(r.out, red("Error: File content not correct", "0100"));
  EXPECT_TRUE(received().empty());
  EXPECT_EQ(cli_test::readFile(log_), "");
}

TEST_F(ProgrammingRun, TooFewLinesGiveTwoLines) {
  chipState("chips = 1\n");
  std::vector<std::string> lines = cli_test::distinctiveLines();
  // With 254 lines, two red lines are printed, both with code 0100.
  lines.resize(254);
  project(lines);
  const cli_test::CliRun r = program();
  EXPECT_EQ(r.status, 255);
  EXPECT_EQ(r.out, red("Error in .solva file.", "0100") + red("Error: File content not correct", "0100"));
}

// "-i" together with a file still runs the whole programming sequence and prints nothing.
TEST_F(ProgrammingRun, InformationWithAFileProgramsTheChip) {
  chipState("chips = 1\n");
  project(cli_test::distinctiveLines());
  const cli_test::CliRun r = program({"-i"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  cli_test::expectReports(received(), programmingReports(lines_, true));
}

}  // namespace
