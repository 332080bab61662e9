/*
 * Tests chip::crv_read against a fake HID platform that replays a scripted list of wait results
 * for each interface. Each test queues timeouts, failures or a completed 65-byte report in
 * readPlans and calls crv_read once. It then checks the fake's wait and cancel counters, the bytes
 * copied into the caller's buffer and the lines captured from debug output. SetUp opens interface
 * "if0" before every test, and TearDown turns the error line back on so one test's setting cannot
 * reach the next.
 */
#include "chip/report_read.h"

#include <gtest/gtest.h>

#include <cstring>

#include "debug_capture.h"
#include "fake_platform.h"

namespace {

// The number of waits crv_read is expected to make before it gives up; a report queued after this
// many timeouts is never read.
constexpr int kAttempts = 16;

struct ReadFixture : ::testing::Test {
  test::ScopedFakePlatform fake;
  test::DebugCapture debug;
  hid::Handle handle = hid::kInvalidHandle;

  void SetUp() override {
    fake->add("if0", 0x1209, 0x0001, "ConfigInterface");
    handle = fake->open("if0", hid::Access::ReadWrite, hid::OpenFlags::Overlapped);
  }
  // Restoring the error line keeps the change made in ConsoleFormWritesNoLine from leaking into
  // later tests.
  void TearDown() override { chip::set_read_error_line(true); }

  // Queues `timeouts` timed-out waits and then, if asked, one completed report whose byte i holds
  // i, so buffer[64] == 64 shows that the last byte arrived.
  void plan(int timeouts, bool thenReport) {
    auto& steps = fake->readPlans["if0"];
    for (int i = 0; i < timeouts; ++i) steps.push_back({hid::WaitResult::TimedOut, {}});
    if (thenReport) {
      std::vector<std::uint8_t> report(65);
      for (int i = 0; i < 65; ++i) report[i] = static_cast<std::uint8_t>(i);
      steps.push_back({hid::WaitResult::Completed, report});
    }
  }
};

TEST_F(ReadFixture, ReportInTheFirstAttemptTakesOneWait) {
  plan(0, true);
  std::uint8_t buffer[65] = {};
  EXPECT_EQ(chip::crv_read(handle, buffer), 65);
  EXPECT_EQ(fake->waits, 1);
  EXPECT_EQ(buffer[64], 64);
  EXPECT_TRUE(debug.lines.empty());
}

TEST_F(ReadFixture, ReportInTheSixteenthAttemptStillCounts) {
  plan(kAttempts - 1, true);
  std::uint8_t buffer[65] = {};
  EXPECT_EQ(chip::crv_read(handle, buffer), 65);
  EXPECT_EQ(fake->waits, kAttempts);
  // With 15 timeouts ahead of the report, the 16th wait completes: that makes 16 waits but only 15
  // cancels, because the read that succeeded is not cancelled.
  EXPECT_EQ(fake->cancels, kAttempts - 1) << "every timed-out read is cancelled";
  EXPECT_TRUE(debug.lines.empty());
}

TEST_F(ReadFixture, NoReportGivesZeroAfterSixteenAttemptsAndOneLine) {
  plan(kAttempts, true);  // the 17th wait would answer: it must never happen
  std::uint8_t buffer[65] = {};
  EXPECT_EQ(chip::crv_read(handle, buffer), 0);
  EXPECT_EQ(fake->waits, kAttempts);
  EXPECT_EQ(fake->cancels, kAttempts);
  ASSERT_EQ(debug.lines.size(), 1u);
  EXPECT_EQ(debug.lines[0],
            "crv_read failed with error " + std::to_string(ETIMEDOUT) + ": " + std::strerror(ETIMEDOUT) + "\n");
}

// Only three failed waits are queued, yet the test still expects 16 waits and 16 cancels, so a
// failed wait does not end the loop early.
TEST_F(ReadFixture, FailedWaitsCountAsAttempts) {
  auto& steps = fake->readPlans["if0"];
  for (int i = 0; i < 3; ++i) steps.push_back({hid::WaitResult::Failed, {}});
  std::uint8_t buffer[65] = {};
  EXPECT_EQ(chip::crv_read(handle, buffer), 0);
  EXPECT_EQ(fake->waits, kAttempts);
  EXPECT_EQ(fake->cancels, kAttempts) << "no read may stay pending on the buffer";
}

// No plan is queued, so the read returns 0; with the error line turned off, that zero leaves debug
// output empty.
TEST_F(ReadFixture, ConsoleFormWritesNoLine) {
  chip::set_read_error_line(false);
  std::uint8_t buffer[65] = {};
  EXPECT_EQ(chip::crv_read(handle, buffer), 0);
  EXPECT_TRUE(debug.lines.empty());
}

// The device claims 200-byte reports, but the read may ask for at most 65 bytes; buffer[65] holds
// a 0xEE guard byte that must survive.
TEST_F(ReadFixture, ReadLengthNeverExceedsTheBuffer) {
  fake->interfaces[0].caps.outputReportByteLength = 200;
  fake->readPlans["if0"].push_back({hid::WaitResult::Completed, std::vector<std::uint8_t>(200, 7)});
  std::uint8_t buffer[66] = {};
  buffer[65] = 0xEE;
  EXPECT_EQ(chip::crv_read(handle, buffer), 65);
  EXPECT_EQ(fake->lastReadLength, 65u);
  EXPECT_EQ(buffer[65], 0xEE);
}

// With kInvalidHandle, crv_read answers 0, the same value as a read that ran out of attempts.
TEST_F(ReadFixture, InvalidHandleReadsNothing) {
  std::uint8_t buffer[65] = {};
  EXPECT_EQ(chip::crv_read(hid::kInvalidHandle, buffer), 0);
}

}  // namespace
