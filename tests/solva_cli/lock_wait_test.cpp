// A program that finds the simulated chip in another program's hands (the
// editor tracking keys) waits for its turn, says so once after a second,
// and goes on when the other lets go. The wait has no limit: an unattended
// station waits its turn.
#include <fcntl.h>
#include <sys/file.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "chipsim/state_file.h"
#include "cli_run_fixture.h"
#include "platform/file/descriptor.h"

namespace {

using cli_test::CliRunTest;

std::size_t countOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

TEST_F(CliRunTest, AWaitForTheSimulatedChipIsToldOnceAndEndsWhenItIsFree) {
  chipState("chips = 1\n");
  // The other program's turn: the lock beside the state file.
  const std::string lockPath = chipsim::resolveStatePath(state_) + ".lock";
  files::Descriptor other(::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666));
  ASSERT_TRUE(other.valid());
  ASSERT_EQ(::flock(other.get(), LOCK_EX), 0);

  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = cli_test::startCli(dir_, state_, {"-i"});
  ASSERT_GT(pid, 0);
  const std::string line = "solva: simulated HID state file: " + state_ +
                           ": another program is using the simulated chip; waiting until it is free\n";
  // Held until the waiting program has spoken, at most 20 s.
  std::string said;
  while (countOf(said, line) == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    said = cli_test::readFile(dir_.file("cli-stderr.txt"));
  }
  const auto spoke = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(countOf(said, line), 1u) << said;
  // Not before a second of waiting.
  EXPECT_GE(spoke, std::chrono::milliseconds(1000));
  // Well past another second or two: it says nothing more while it waits on.
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  EXPECT_EQ(countOf(cli_test::readFile(dir_.file("cli-stderr.txt")), line), 1u);
  ASSERT_TRUE(other.close());

  const cli_test::CliRun run = cli_test::finishCli(dir_, pid);
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(countOf(run.err, line), 1u) << run.err;
  EXPECT_EQ(run.err, line);
  EXPECT_FALSE(run.out.empty());  // the chip's information, once its turn came
}

}  // namespace
