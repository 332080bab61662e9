// The state file keeps the most recent received reports only, and counts
// the ones it dropped, so that a chip programmed many times does not make
// every run slower.
#include <gtest/gtest.h>

#include "cli_run_fixture.h"

namespace {

using cli_test::CliRunTest;

constexpr std::size_t kKept = 2048;
constexpr std::size_t kProgrammingReports = 2 + 248 + 5;

TEST_F(CliRunTest, AProgrammingRunPushesTheOldestReportsOut) {
  // A full section of reports to record 0 that the run's own cannot be
  // taken for, after 100 that were dropped before.
  std::string text = "chips = 1\n[received]\ndropped = 100\n";
  for (std::size_t i = 0; i < kKept; ++i) text += "received = 0 0 " + std::string(130, 'F') + "\n";
  chipState(text);
  const std::string project = dir_.file("project.solva");
  cli_test::writeFile(project, cli_test::utf16leFile(cli_test::distinctiveLines()));
  ASSERT_EQ(run({"-f", project, "-p", "0123456789abcdef"}).status, 0);

  const chipsim::State state = cli_test::readState(state_);
  ASSERT_EQ(state.received.size(), kKept);
  EXPECT_EQ(state.receivedDropped, 100 + kProgrammingReports);
  const std::size_t firstOfRun = kKept - kProgrammingReports;
  chipsim::Report old;
  old.fill(0xFF);
  EXPECT_EQ(state.received[firstOfRun - 1].report, old);
  EXPECT_EQ(state.received[firstOfRun].interface, cli_test::kConfigRecord);
  EXPECT_EQ(state.received[firstOfRun].report, cli_test::infoRequest());
  EXPECT_EQ(state.received.back().report[1], 13);  // the debounce command ends the run
}

}  // namespace
