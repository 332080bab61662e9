// Programs that share one state file take turns: runs started at the same
// time all land, none's update is lost.
#include <gtest/gtest.h>

#include "cli_run_fixture.h"

namespace {

using cli_test::CliRunTest;

const char* const kPinText = "0123456789abcdef";
// What one programming run of a project without the lock sends: the
// information command, the erase, 248 blocks, custom data, options, the
// pointing-device block, the new PIN and the debounce index.
constexpr std::size_t kProgrammingReports = 2 + 248 + 5;

// Starts `count` runs with the same arguments at once and waits for all.
std::vector<cli_test::CliRun> runTogether(const cli_test::ScratchDir& dir, const std::string& state,
                                          const std::vector<std::string>& arguments, int count) {
  std::vector<pid_t> pids;
  for (int i = 0; i < count; ++i)
    pids.push_back(cli_test::startCli(dir, state, arguments, {}, "run" + std::to_string(i)));
  std::vector<cli_test::CliRun> runs;
  for (int i = 0; i < count; ++i) runs.push_back(cli_test::finishCli(dir, pids[i], "run" + std::to_string(i)));
  return runs;
}

TEST_F(CliRunTest, ProgrammingRunsAtTheSameTimeAreAllCounted) {
  chipState("chips = 1\n");
  const std::string project = dir_.file("project.solva");
  cli_test::writeFile(project, cli_test::utf16leFile(cli_test::distinctiveLines()));
  constexpr int kRounds = 3;
  for (int round = 0; round < kRounds; ++round) {
    for (const cli_test::CliRun& r : runTogether(dir_, state_, {"-f", project, "-p", kPinText}, 2)) {
      EXPECT_EQ(r.status, 0) << r.out << r.err;
    }
  }
  const chipsim::State state = cli_test::readState(state_);
  EXPECT_EQ(state.chips[0].eraseCounter, 2 * kRounds);
  EXPECT_EQ(state.received.size(), 2 * kRounds * kProgrammingReports);
  EXPECT_EQ(state.chips[0].reportsReceived, 2 * kRounds * kProgrammingReports);
}

TEST_F(CliRunTest, EraseRunsAtTheSameTimeAreAllCounted) {
  chipState("chips = 1\n");
  constexpr int kRounds = 10;
  constexpr int kTogether = 3;
  for (int round = 0; round < kRounds; ++round) {
    for (const cli_test::CliRun& r : runTogether(dir_, state_, {"-c", "-p", kPinText}, kTogether)) {
      EXPECT_EQ(r.status, 0) << r.out << r.err;
    }
  }
  EXPECT_EQ(cli_test::readState(state_).chips[0].eraseCounter, kRounds * kTogether);
}

}  // namespace
