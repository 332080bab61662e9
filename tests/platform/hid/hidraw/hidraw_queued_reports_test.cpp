// Two programs on one node whose every open file gets its own copy of each
// input report, as the hidraw driver gives them: a program whose handles
// were open while the other one talked to the chip holds that one's answers
// in its queues, and reads only its own once its turn has come.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "fake_hidraw_node.h"
#include "hidraw_two_programs.h"
#include "platform/hid/hidraw/hidraw_platform.h"
#include "tests/scratch_dir.h"

namespace {

using hidraw_test::FakeHidrawNode;
using hidraw_test::FakeNodeDirectory;
using hidraw_test::ProgramHandles;

// The fake device's rule: a report with command byte c (byte 1) is answered
// with 64 bytes of c | 0x80, an unnumbered report.
std::uint8_t answerTo(std::uint8_t command) { return static_cast<std::uint8_t>(command | 0x80); }

std::vector<std::uint8_t> deviceAnswer(const std::vector<std::uint8_t>& report) {
  if (report.size() < 2) return {};
  return std::vector<std::uint8_t>(64, answerTo(report[1]));
}

// Waits up to 5 s for `done`.
template <class Condition>
bool waitFor(Condition done) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// The second program opens its handles while the first holds the node and
// waits at its first report through the first's whole exchange: commands
// before its wait began and during it. Its handles then hold the first's
// answers, and its turn begins with them emptied: each of its commands reads
// its own answer, and its first report reaches a node whose queues of its
// handles, the plain write handle's too, are empty.
TEST(HidrawQueuedReportsTest, AProgramThatWaitedForTheNodeReadsOnlyItsOwnAnswers) {
  solva_test::ScratchDir scratch;
  FakeHidrawNode node(scratch.file("hidraw0"), deviceAnswer);
  ASSERT_TRUE(node.ready());
  hid::HidrawPlatform firstPlatform(std::make_unique<FakeNodeDirectory>(node));
  hid::HidrawPlatform secondPlatform(std::make_unique<FakeNodeDirectory>(node));
  ProgramHandles first{firstPlatform};
  ProgramHandles second{secondPlatform};
  // Opens 0 and 1 of the node.
  first.open(node.path());
  ASSERT_TRUE(first.opened());
  ASSERT_TRUE(first.send(0x11));
  ASSERT_EQ(first.answer(), answerTo(0x11));

  const std::vector<std::uint8_t> secondCommands{0x21, 0x22, 0x23};
  hidraw_test::StderrPipe err;
  std::atomic<bool> secondOpened{false};
  std::vector<int> secondAnswers;  // the second program's alone until it ends
  std::thread other([&] {
    // Opens 2 and 3 of the node.
    second.open(node.path());
    secondOpened = second.opened();
    for (std::uint8_t command : secondCommands) {
      if (!second.send(command)) break;
      secondAnswers.push_back(second.answer());
    }
    second.close();
  });
  // Whatever fails below, the first program lets go and the second ends.
  const hidraw_test::BothProgramsEnd end{first, other};

  ASSERT_TRUE(waitFor([&] { return secondOpened.load(); }));
  EXPECT_TRUE(first.send(0x12));
  EXPECT_EQ(first.answer(), answerTo(0x12));
  EXPECT_TRUE(first.send(0x13));
  EXPECT_EQ(first.answer(), answerTo(0x13));
  // The second program says that it waits for the node.
  EXPECT_TRUE(waitFor([&] { return err.text().find('\n') != std::string::npos; }));
  EXPECT_TRUE(first.send(0x14));
  EXPECT_EQ(first.answer(), answerTo(0x14));
  EXPECT_TRUE(first.send(0x15));
  EXPECT_EQ(first.answer(), answerTo(0x15));
  first.close();
  other.join();

  std::vector<int> expected;
  for (std::uint8_t command : secondCommands) expected.push_back(answerTo(command));
  EXPECT_EQ(secondAnswers, expected);

  // The node met the first program's reports, then the second's, and the
  // second's first report found its handles' queues empty.
  const std::vector<FakeHidrawNode::Arrival> arrivals = node.arrivals(8);
  std::vector<int> commands;
  for (const FakeHidrawNode::Arrival& arrival : arrivals)
    commands.push_back(arrival.report.size() > 1 ? arrival.report[1] : -1);
  EXPECT_EQ(commands, (std::vector<int>{0x11, 0x12, 0x13, 0x14, 0x15, 0x21, 0x22, 0x23}));
  ASSERT_EQ(arrivals.size(), 8u);
  const FakeHidrawNode::Arrival& secondsFirst = arrivals[5];
  EXPECT_EQ(secondsFirst.from, 2u);
  EXPECT_TRUE(std::none_of(secondsFirst.holding.begin(), secondsFirst.holding.end(),
                           [](std::size_t open) { return open == 2 || open == 3; }))
      << "opens that held unread reports: " << testing::PrintToString(secondsFirst.holding);
}

}  // namespace
