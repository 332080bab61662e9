// solva_cli as a program: the erase run against simulated chips.
#include <gtest/gtest.h>

#include <regex>

#include "cli_run_fixture.h"

namespace {

using cli_test::CliRunTest;
using cli_test::red;
using cli_test::request;

// kUserPin is the byte form of kUserPinText, so the expected erase report carries the same PIN
// that the command line gives.
const chipsim::Pin kUserPin{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
const char* const kUserPinText = "0123456789abcdef";
// Matches the timestamp in front of each log line: two digits, a dot, two digits, a dot, four
// digits, then a time and ": ".
const std::string kStamp = R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d: )";

// Each test gets its own fixture and scratch folder, so the log starts out missing every time.
class EraseRun : public CliRunTest {
 protected:
  std::string log_ = dir_.file("solva.log");
};

TEST_F(EraseRun, ErasesLogsAndTellsWithVerbose) {
  // Block 3 starts as zeros, so the erase can be seen when the first byte of that 32-byte block,
  // image[3 * 32], becomes 0xFF.
  chipState("chips = 1\n[chip 0]\nserial = 0A1B2C3D\nblock 3 = " + std::string(64, '0') + "\n");
  const cli_test::CliRun r = run({"-v", "-c", "-p", kUserPinText, "-l", log_});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "Info: Erase Solvane\nSuccess: SOLVA successful erased.. Code=0x0000\n");
  // Exactly two reports are expected: the all-zero info request, then command 3 with parameter 0
  // and the user's PIN.
  cli_test::expectReports(received(), (std::vector<chipsim::Report>{cli_test::infoRequest(), request(3, 0, kUserPin)}));
  const chipsim::State state = cli_test::readState(state_);
  EXPECT_EQ(state.chips[0].eraseCounter, 1);
  EXPECT_EQ(state.chips[0].image[3 * 32], 0xFF);
  // The serial number comes from the state file, and REV=1026 is what the simulated chip reports.
  EXPECT_TRUE(std::regex_match(cli_test::readFile(log_),
                               std::regex(kStamp + "CMD=erase;STATE=success;SN=0A1B2C3D;REV=1026;\n")))
      << cli_test::readFile(log_);
}

// With no [chip 0] section, the chip has the serial 00000001. Two runs give two lines, so the log
// is appended to, not replaced.
TEST_F(EraseRun, SaysNothingWithoutVerboseAndAppendsEachSuccess) {
  chipState("chips = 1\n");
  for (int i = 0; i < 2; ++i) {
    const cli_test::CliRun r = run({"-c", "-p", kUserPinText, "-l", log_});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
  }
  const std::string line = kStamp + "CMD=erase;STATE=success;SN=00000001;REV=1026;\n";
  EXPECT_TRUE(std::regex_match(cli_test::readFile(log_), std::regex(line + line))) << cli_test::readFile(log_);
}

TEST_F(EraseRun, AChipThatRefusesTheEraseIsAFailure) {
  // A secured chip with another PIN answers the erase with CHIP_SECURED.
  chipState("chips = 1\n[chip 0]\npin = 1111111111111111\nlock_state = 0000\n");
  // Exit status 4 is the erase failure code, and the erase counter stays at 0.
  const cli_test::CliRun r = run({"-v", "-c", "-p", kUserPinText, "-l", log_});
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.out, "Info: Erase Solvane\n" + red("Error: SOLVA can not erased.", "0004"));
  EXPECT_EQ(cli_test::readFile(log_), "");  // created, but no line
  EXPECT_EQ(cli_test::readState(state_).chips[0].eraseCounter, 0);
}

TEST_F(EraseRun, AnUnansweredEraseIsAFailure) {
  // The chip stays silent only on command 3, so the information request still succeeds.
  chipState("chips = 1\n[chip 0]\nfault = no_answer command 3\n");
  const cli_test::CliRun r = run({"-c", "-p", kUserPinText, "-l", log_});
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.out, red("Error: SOLVA can not erased.", "0004"));
  EXPECT_EQ(cli_test::readFile(log_), "");
}

// Erasing with the chip's own PIN unsecures it and sets its PIN back to the default.
TEST_F(EraseRun, TheSecuredChipWithItsOwnPin) {
  chipState("chips = 1\n[chip 0]\npin = 0123456789ABCDEF\nlock_state = 0000\n");
  EXPECT_EQ(run({"-c", "-p", kUserPinText}).status, 0);
  const chipsim::State state = cli_test::readState(state_);
  EXPECT_FALSE(state.chips[0].secured());
  EXPECT_EQ(state.chips[0].pin, cli_test::kDefaultPin);
}

// No answer to command 0 means no serial or revision, yet the erase still runs and the log carries
// an empty tag ";;".
TEST_F(EraseRun, AChipWithoutInformationIsLoggedWithAnEmptyTag) {
  chipState("chips = 1\n[chip 0]\nfault = no_answer command 0\n");
  EXPECT_EQ(run({"-c", "-p", kUserPinText, "-l", log_}).status, 0);
  EXPECT_TRUE(std::regex_match(cli_test::readFile(log_), std::regex(kStamp + "CMD=erase;STATE=success;;\n")))
      << cli_test::readFile(log_);
}

// Only chip 0 receives reports, and chip 1 is left untouched.
TEST_F(EraseRun, TheFirstOfTwoChipsIsErased) {
  chipState("chips = 2\n");
  EXPECT_EQ(run({"-c", "-p", kUserPinText}).status, 0);
  const chipsim::State state = cli_test::readState(state_);
  EXPECT_EQ(state.chips[0].eraseCounter, 1);
  EXPECT_EQ(state.chips[1].eraseCounter, 0);
  EXPECT_TRUE(received(1).empty());
}

// Status 1 with no log line; the log file is still checked, and it reads as empty.
TEST_F(EraseRun, NoChip) {
  chipState("chips = 0\n");
  const cli_test::CliRun r = run({"-c", "-p", kUserPinText, "-l", log_});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, red("Error: No SOLVA found on system", "0001"));
  EXPECT_EQ(cli_test::readFile(log_), "");
}

// With -c, the file from -f is never read, so only the info request and the erase reach the chip.
TEST_F(EraseRun, WinsOverAFileToProgram) {
  chipState("chips = 1\n");
  // The file does not exist: it is not even opened.
  const cli_test::CliRun r = run({"-f", dir_.file("missing.solva"), "-c", "-p", kUserPinText});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(received().size(), 2u);
}

// A log file that cannot be created neither fails the run nor prints anything.
TEST_F(EraseRun, ALogInAFolderThatDoesNotExist) {
  chipState("chips = 1\n");
  const std::string log = dir_.file("missing/solva.log");
  const cli_test::CliRun r = run({"-c", "-p", kUserPinText, "-l", log});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
}

}  // namespace
