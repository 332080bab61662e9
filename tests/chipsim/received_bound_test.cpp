// The received reports a state file keeps: the newest 2048, with the count
// of the older ones dropped.
#include <gtest/gtest.h>

#include <string>

#include "chipsim/simulation.h"
#include "chipsim/state_file.h"

namespace {

// The number of received reports a state file keeps.
constexpr std::size_t kKept = 2048;

// A report to record 0 whose bytes 1 to 4 hold n, so that each is known.
chipsim::ReceivedReport numbered(std::uint32_t n) {
  chipsim::ReceivedReport r;
  for (int i = 0; i < 4; ++i) r.report[1 + i] = static_cast<std::uint8_t>(n >> (8 * i));
  return r;
}

// Reverses numbered(), reading n back from bytes 1..4, low byte first.
std::uint32_t numberOf(const chipsim::ReceivedReport& r) {
  std::uint32_t n = 0;
  for (int i = 0; i < 4; ++i) n |= std::uint32_t{r.report[1 + i]} << (8 * i);
  return n;
}

// The state file line that numbered(n) should produce: chip 0, interface 0 and all 65 bytes as
// uppercase hex.
std::string receivedLine(std::uint32_t n) {
  std::string hex;
  const chipsim::ReceivedReport r = numbered(n);
  static const char digits[] = "0123456789ABCDEF";
  for (std::uint8_t b : r.report) {
    hex += digits[b >> 4];
    hex += digits[b & 15];
  }
  return "received = 0 0 " + hex + "\n";
}

// 2100 reports with dropped = 5: the oldest 52 (numbers 0..51) are dropped. The first report kept
// is 52, the last is 2099, and the count becomes 5 + 52 = 57.
TEST(ReceivedBound, AFileWithMoreKeepsTheNewestAndCountsTheRest) {
  std::string text = "[received]\ndropped = 5\n";
  for (std::uint32_t n = 0; n < kKept + 52; ++n) text += receivedLine(n);
  const chipsim::ParsedState parsed = chipsim::parseStateText(text);
  ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front();
  ASSERT_EQ(parsed.state.received.size(), kKept);
  EXPECT_EQ(numberOf(parsed.state.received.front()), 52u);
  EXPECT_EQ(numberOf(parsed.state.received.back()), kKept + 51);
  EXPECT_EQ(parsed.state.receivedDropped, 5u + 52u);
}

// 2051 reports with 1 already dropped: the writer skips the oldest 3, so report 3 is the line
// right after dropped = 4, and report 2 does not appear.
TEST(ReceivedBound, WritingKeepsTheNewestAndCountsTheRest) {
  chipsim::State state;
  state.receivedDropped = 1;
  for (std::uint32_t n = 0; n < kKept + 3; ++n) state.received.push_back(numbered(n));
  const std::string text = chipsim::formatStateText(state);
  EXPECT_NE(text.find("\n[received]\ndropped = 4\n" + receivedLine(3)), std::string::npos);
  EXPECT_EQ(text.find(receivedLine(2)), std::string::npos);
  EXPECT_NE(text.find(receivedLine(kKept + 2)), std::string::npos);
}

// With nothing dropped, no dropped line is written at all.
TEST(ReceivedBound, NothingDroppedWritesNoCount) {
  chipsim::State state;
  state.received.push_back(numbered(1));
  EXPECT_EQ(chipsim::formatStateText(state).find("dropped"), std::string::npos);
}

// Adding the 3 reports dropped on writing to kMaxDroppedCount - 1 would pass the largest value.
// The count stops at that value, and the text still parses back.
TEST(ReceivedBound, TheCountStopsAtItsLargestValue) {
  chipsim::State state = chipsim::defaultState();
  state.receivedDropped = chipsim::kMaxDroppedCount - 1;
  for (std::uint32_t n = 0; n < kKept + 3; ++n) state.received.push_back(numbered(n));
  const chipsim::ParsedState parsed = chipsim::parseStateText(chipsim::formatStateText(state));
  ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front();
  EXPECT_EQ(parsed.state.receivedDropped, 9'999'999'999'999'999'999ull);
}

// A live Simulation lets the list grow to 2 * kKept (4096). On the next report it cuts the list
// back to the newest 2048 and adds the 2049 removed reports to the dropped count.
TEST(ReceivedBound, ASimulationDropsOldReportsInBatches) {
  chipsim::State state;
  state.chips.push_back(chipsim::numberedChip(0));
  chipsim::Simulation sim(state);
  const chipsim::Report report{};
  for (std::size_t n = 0; n < 2 * kKept; ++n) sim.write(0, 0, report.data());
  EXPECT_EQ(sim.received().size(), 2 * kKept);
  EXPECT_EQ(sim.state().receivedDropped, 0u);
  sim.write(0, 0, report.data());
  EXPECT_EQ(sim.received().size(), kKept);
  EXPECT_EQ(sim.state().receivedDropped, kKept + 1);
}

}  // namespace
