// An information answer with a nonzero status holds no information: the
// information run fails as without an answer, and the erase and programming
// runs log an empty device tag.
#include <gtest/gtest.h>

#include <regex>

#include "cli_run_fixture.h"

namespace {

using cli_test::CliRunTest;
using cli_test::red;

const char* const kPinText = "0123456789abcdef";
const std::string kStamp = R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d: )";
// Every information command is answered with status 7 and no data.
const char* const kRefusingChip = "chips = 1\n[chip 0]\nserial = 0A1B2C3D\nfault = status 7 command 0\n";

class RefusedInformation : public CliRunTest {
 protected:
  std::string log_ = dir_.file("solva.log");
};

TEST_F(RefusedInformation, TheInformationRunFails) {
  chipState(kRefusingChip);
  const cli_test::CliRun r = run({"-i"});
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.out, red("Error: Can not get device information of SOLVA", "0004"));
  cli_test::expectReports(received(), std::vector<chipsim::Report>{cli_test::infoRequest()});
}

TEST_F(RefusedInformation, TheEraseRunLogsAnEmptyTag) {
  chipState(kRefusingChip);
  const cli_test::CliRun r = run({"-c", "-p", kPinText, "-l", log_});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(std::regex_match(cli_test::readFile(log_), std::regex(kStamp + "CMD=erase;STATE=success;;\n")))
      << cli_test::readFile(log_);
  EXPECT_EQ(cli_test::readState(state_).chips[0].eraseCounter, 1);
}

TEST_F(RefusedInformation, TheProgrammingRunLogsAnEmptyTag) {
  chipState(kRefusingChip);
  const std::string project = dir_.file("project.solva");
  cli_test::writeFile(project, cli_test::utf16leFile(cli_test::distinctiveLines()));
  const cli_test::CliRun r = run({"-f", project, "-p", kPinText, "-l", log_});
  EXPECT_EQ(r.status, 0) << r.out;
  const std::string record = "CMD=write;STATE=success;;FILE=" + project + ";\n";
  const std::string log = cli_test::readFile(log_);
  ASSERT_GT(log.size(), record.size()) << log;
  EXPECT_TRUE(std::regex_match(log.substr(0, log.size() - record.size()), std::regex(kStamp))) << log;
  EXPECT_EQ(log.substr(log.size() - record.size()), record);
}

}  // namespace
