// solva_cli as a program: the information run, the usage text and the
// checks of the command line, against simulated chips.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_run_fixture.h"
#include "expected_usage.h"

namespace {

using cli_test::CliRunTest;
using cli_test::red;

// The state's fields come back reformatted: custom data in lower case, lock_state FF00 as
// "locked", and the erase counter in decimal. Only one information request reaches the chip.
TEST_F(CliRunTest, InformationOfTheChip) {
  chipState(
      "chips = 1\n[chip 0]\nversion = 10a5\nserial = 04030201\n"
      "custom_data = 00112233445566778899AABBCCDDEEFF\nlock_state = FF00\nerase_counter = 261\n");
  const cli_test::CliRun r = run({"-i"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "Custom Data = 00112233445566778899aabbccddeeff\n"
            "Lock status = locked\n"
            "Erase count = 261\n"
            "Serial = 04030201\n"
            "Revision = 10a5\n");
  cli_test::expectReports(received(), std::vector<chipsim::Report>{cli_test::infoRequest()});
}

// With -i present, the other options are ignored. A chip with lock_state FFFF reports "open", and
// no PIN is needed to read it.
TEST_F(CliRunTest, InformationOfAnOpenChipWithoutAPin) {
  chipState("chips = 1\n[chip 0]\nlock_state = FFFF\n");
  const cli_test::CliRun r = run({"-i", "-c", "-p", "0123456789abcdef"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("Lock status = open\n"), std::string::npos) << r.out;
  // "-c" is not acted on: only the information command went out.
  EXPECT_EQ(received().size(), 1u);
}

// With no chip, the run ends with code 1, and the red line carries it as 0x0001.
TEST_F(CliRunTest, InformationWithNoChip) {
  chipState("chips = 0\n");
  const cli_test::CliRun r = run({"-i"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, red("Error: No SOLVA found on system", "0001"));
}

// The chip never answers command 0, the information request, so the run ends as a read/write error
// with code 4.
TEST_F(CliRunTest, InformationThatIsNeverAnswered) {
  chipState("chips = 1\n[chip 0]\nfault = no_answer command 0\n");
  const cli_test::CliRun r = run({"-i"});
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.out, red("Error: Can not get device information of SOLVA", "0004"));
}

// With no arguments, the usage text is printed and the run ends with the argument-error code 16.
TEST_F(CliRunTest, NoArgumentsShowTheUsage) {
  const cli_test::CliRun r = run({});
  EXPECT_EQ(r.status, 16);
  EXPECT_EQ(r.out, cli_test::expectedUsage());
}

// -h acts only after every argument has been walked. The log named after it is still created and
// left empty, no report reaches the chip, and the code is 0 even though -c is also given.
TEST_F(CliRunTest, HelpWalksAllArgumentsFirst) {
  chipState("chips = 1\n");
  const std::string log = dir_.file("solva.log");
  const cli_test::CliRun r = run({"-i", "-h", "-l", log, "-c", "-p", "0123456789abcdef"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, cli_test::expectedUsage());
  EXPECT_TRUE(std::filesystem::exists(log));
  EXPECT_EQ(cli_test::readFile(log), "");
  EXPECT_TRUE(received().empty());
}

// Each of these argument lists ends with code 16, shown as 0x0010, before any report is sent.
TEST_F(CliRunTest, ALogOptionWithoutAName) {
  chipState("chips = 1\n");
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"-l"}, {"-i", "-l", "a"}, {"-l", "-i", "-p", "0123456789abcdef"}}) {
    const cli_test::CliRun r = run(arguments);
    EXPECT_EQ(r.status, 16);
    EXPECT_EQ(r.out, red("Error: No logfile selected", "0010"));
  }
  EXPECT_TRUE(received().empty());
}

// Each list ends with the PIN error, code 64: a PIN of 15 or 17 digits, a PIN with a non-hex
// digit, or no -p at all, even with -f together with -i. In every case nothing reaches the chip
// and nothing is logged.
TEST_F(CliRunTest, NoValidPinEndsEveryRunButTheInformationRun) {
  chipState("chips = 1\n");
  const std::string log = dir_.file("solva.log");
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"-c", "-p", "0123456789abcde"},
                                                    {"-c", "-p", "0123456789abcdef0"},
                                                    {"-c", "-p", "0123456789abcdeg"},
                                                    {"-c"},
                                                    {"-v"},
                                                    {"-l", log},
                                                    {"-f", dir_.file("x.solva"), "-i"}}) {
    const cli_test::CliRun r = run(arguments);
    EXPECT_EQ(r.status, 64) << arguments.front();
    EXPECT_EQ(r.out, cli_test::kPinError);
  }
  EXPECT_TRUE(received().empty());
  EXPECT_EQ(cli_test::readFile(log), "");
}

// A valid PIN, here in capitals, together with -v selects no run. The result is exit code 0, no
// output and no report.
TEST_F(CliRunTest, APinAloneTouchesNoDevice) {
  chipState("chips = 1\n");
  const cli_test::CliRun r = run({"-p", "0123456789ABCDEF", "-v"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(received().empty());
}

}  // namespace
