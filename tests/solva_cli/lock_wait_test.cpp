// A program that finds the simulated chip in another program's hands (the
// editor tracking keys), or its log file locked by another program, waits
// for its turn, says so once after a second, and goes on when the other
// lets go. The wait has no limit: an unattended station waits its turn. A
// FIFO log is never waited for, whoever holds a lock on it.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <thread>

#include "chipsim/state_file.h"
#include "cli_run_fixture.h"
#include "non_regular_paths.h"
#include "platform/file/descriptor.h"
#include "platform/file/exclusive_lock.h"
#include "support/forked_child.h"

namespace {

using cli_test::CliRunTest;
using Clock = std::chrono::steady_clock;

const char* const kPinText = "0123456789abcdef";
const std::string kEraseRecord = R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d: CMD=erase;STATE=success;SN=0A1B2C3D;REV=1026;\n)";

std::size_t countOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// The standard error of the run started as "cli" once it holds line, or
// after 20 s from start when it never does.
std::string stderrOnceItSays(const cli_test::ScratchDir& dir, const std::string& line, Clock::time_point start) {
  std::string said;
  while (countOf(said, line) == 0 && Clock::now() - start < std::chrono::seconds(20)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    said = cli_test::readFile(dir.file("cli-stderr.txt"));
  }
  return said;
}

TEST_F(CliRunTest, AWaitForTheSimulatedChipIsToldOnceAndEndsWhenItIsFree) {
  chipState("chips = 1\n");
  // The other program's turn: the lock beside the state file.
  const std::string lockPath = chipsim::resolveStatePath(state_) + ".lock";
  files::Descriptor other(::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666));
  ASSERT_TRUE(other.valid());
  ASSERT_EQ(::flock(other.get(), LOCK_EX), 0);

  const auto start = Clock::now();
  const pid_t pid = cli_test::startCli(dir_, state_, {"-i"});
  ASSERT_GT(pid, 0);
  const std::string line = "solva: simulated HID state file: " + state_ +
                           ": another program is using the simulated chip; waiting until it is free\n";
  // Held until the waiting program has spoken, at most 20 s.
  const std::string said = stderrOnceItSays(dir_, line, start);
  const auto spoke = Clock::now() - start;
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

// Another program holds the log locked (a flock on the file): the run does
// the chip's work, says once after a second that it waits for the log,
// naming it with its line feed escaped so the line stays one line, and
// appends its record whole when the other lets go.
TEST_F(CliRunTest, AWaitForALockedLogIsToldOnceAndTheRecordFollowsWhenItIsFree) {
  chipState("chips = 1\n[chip 0]\nserial = 0A1B2C3D\n");
  const std::string log = dir_.file("locked\nsolva.log");
  files::Descriptor other(::open(log.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666));
  ASSERT_TRUE(other.valid());
  ASSERT_EQ(::flock(other.get(), LOCK_EX), 0);

  const auto start = Clock::now();
  const pid_t pid = cli_test::startCli(dir_, state_, {"-c", "-p", kPinText, "-l", log});
  ASSERT_GT(pid, 0);
  const std::string line = "solva_cli: the log file " + dir_.file("locked") + "\\x0A" + "solva.log" +
                           " is locked by another program; waiting until it is free\n";
  const std::string said = stderrOnceItSays(dir_, line, start);
  const auto spoke = Clock::now() - start;
  EXPECT_EQ(countOf(said, line), 1u) << said;
  EXPECT_GE(spoke, files::kLockNoticeDelay);
  // Held a while longer: a line said every second would show twice.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_EQ(countOf(cli_test::readFile(dir_.file("cli-stderr.txt")), line), 1u);
  EXPECT_EQ(cli_test::readFile(log), "");
  ASSERT_TRUE(other.close());

  const cli_test::CliRun run = cli_test::finishCli(dir_, pid);
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(run.err, line);
  EXPECT_TRUE(std::regex_match(cli_test::readFile(log), std::regex(kEraseRecord))) << cli_test::readFile(log);
  EXPECT_EQ(cli_test::readState(state_).chips[0].eraseCounter, 1);
}

// A FIFO cannot be cut, so it is not locked either: a reader that holds a
// flock on it does not stop the run, which puts its record in the pipe and
// ends without a wait. A run that waited would be killed at the bound.
TEST_F(CliRunTest, AFifoLogWhoseReaderHoldsALockIsNotWaitedFor) {
  chipState("chips = 1\n[chip 0]\nserial = 0A1B2C3D\n");
  const std::string fifo = cli_test::makeFifo(dir_, "log.fifo");
  ASSERT_FALSE(fifo.empty());
  const files::Descriptor reader(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  ASSERT_TRUE(reader.valid());
  ASSERT_EQ(::flock(reader.get(), LOCK_EX | LOCK_NB), 0);

  const pid_t pid = cli_test::startCli(dir_, state_, {"-c", "-p", kPinText, "-l", fifo});
  ASSERT_GT(pid, 0);
  const auto status = testsupport::WaitForChild(pid, std::chrono::seconds(15));
  EXPECT_TRUE(testsupport::ExitedWith(status, 0)) << testsupport::ChildEnd(status);
  EXPECT_EQ(cli_test::readFile(dir_.file("cli-stderr.txt")), "");
  char piped[4096];
  const ssize_t got = ::read(reader.get(), piped, sizeof piped);
  const std::string record = got > 0 ? std::string(piped, static_cast<std::size_t>(got)) : std::string();
  EXPECT_TRUE(std::regex_match(record, std::regex(kEraseRecord))) << record;
}

}  // namespace
