// Writing reports and the overlapped read over a socket pair standing in
// for a hidraw node: SOCK_SEQPACKET keeps one report per read, as hidraw does.
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <numeric>
#include <optional>
#include <thread>
#include <vector>

#include "platform/hid/hidraw/report_channel.h"

namespace {

constexpr int kShortWaitMs = 10;
constexpr std::size_t kReportSize = 65;        // report ID + 64 data bytes
constexpr std::size_t kDeviceReportSize = 64;  // what an unnumbered device sends

class ReportChannelTest : public testing::Test {
 protected:
  void SetUp() override { open(false); }
  void TearDown() override { closeDevice(); }

  // The channel's descriptor is non-blocking, as an overlapped handle's is,
  // unless `blocking`.
  void open(bool numbered, bool blocking = false) {
    closeDevice();
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds), 0);
    if (!blocking) {
      ASSERT_EQ(::fcntl(fds[0], F_SETFL, O_NONBLOCK), 0);
    }
    channel_.emplace(fds[0], numbered);
    device_ = fds[1];
  }

  void closeDevice() {
    if (device_ >= 0) ::close(device_);
    device_ = -1;
  }

  // The device sends one report of `size` bytes counting up from `first`.
  std::vector<std::uint8_t> send(std::size_t size, std::uint8_t first = 1) {
    std::vector<std::uint8_t> report(size);
    std::iota(report.begin(), report.end(), first);
    EXPECT_EQ(::write(device_, report.data(), report.size()), static_cast<ssize_t>(size));
    return report;
  }

  std::optional<hid::ReportChannel> channel_;
  int device_ = -1;
};

TEST_F(ReportChannelTest, ReportSentBeforeTheWaitIsStoredAfterReportIdZero) {
  const auto sent = send(kDeviceReportSize);
  std::array<std::uint8_t, kReportSize> buffer;
  buffer.fill(0xEE);
  ASSERT_TRUE(channel_->startRead(buffer.data(), buffer.size()));
  EXPECT_EQ(channel_->waitRead(kShortWaitMs), hid::WaitResult::Completed);
  EXPECT_EQ(channel_->readByteCount(), kDeviceReportSize + 1);
  EXPECT_EQ(buffer[0], 0);
  EXPECT_TRUE(std::equal(sent.begin(), sent.end(), buffer.begin() + 1));
}

TEST_F(ReportChannelTest, NumberedReportIsStoredAsItCame) {
  open(true);
  const auto sent = send(9, 0x02);  // report ID 2 and 8 data bytes
  std::array<std::uint8_t, kReportSize> buffer{};
  ASSERT_TRUE(channel_->startRead(buffer.data(), buffer.size()));
  EXPECT_EQ(channel_->waitRead(kShortWaitMs), hid::WaitResult::Completed);
  EXPECT_EQ(channel_->readByteCount(), sent.size());
  EXPECT_TRUE(std::equal(sent.begin(), sent.end(), buffer.begin()));
}

TEST_F(ReportChannelTest, NoReportTimesOutAndTheReadStaysOutstanding) {
  std::array<std::uint8_t, kReportSize> buffer{};
  ASSERT_TRUE(channel_->startRead(buffer.data(), buffer.size()));
  EXPECT_EQ(channel_->waitRead(kShortWaitMs), hid::WaitResult::TimedOut);
  EXPECT_EQ(channel_->waitRead(0), hid::WaitResult::TimedOut);
  // A second read may not start while this one is outstanding.
  std::array<std::uint8_t, kReportSize> other{};
  EXPECT_FALSE(channel_->startRead(other.data(), other.size()));
  EXPECT_EQ(channel_->error(), EBUSY);
  // The report that comes later completes the same read.
  send(kDeviceReportSize);
  EXPECT_EQ(channel_->waitRead(kShortWaitMs), hid::WaitResult::Completed);
  EXPECT_EQ(buffer[1], 1);
}

TEST_F(ReportChannelTest, CancelledReadLeavesItsBufferAlone) {
  std::array<std::uint8_t, kReportSize> cancelled;
  cancelled.fill(0xEE);
  ASSERT_TRUE(channel_->startRead(cancelled.data(), cancelled.size()));
  EXPECT_EQ(channel_->waitRead(kShortWaitMs), hid::WaitResult::TimedOut);
  channel_->cancelRead();

  const auto sent = send(kDeviceReportSize);
  // Nothing is outstanding now: a wait has nothing to wait for.
  EXPECT_EQ(channel_->waitRead(kShortWaitMs), hid::WaitResult::Failed);
  EXPECT_EQ(channel_->error(), EINVAL);

  std::array<std::uint8_t, kReportSize> next{};
  ASSERT_TRUE(channel_->startRead(next.data(), next.size()));
  EXPECT_EQ(channel_->waitRead(kShortWaitMs), hid::WaitResult::Completed);
  EXPECT_TRUE(std::equal(sent.begin(), sent.end(), next.begin() + 1));
  for (std::uint8_t byte : cancelled) ASSERT_EQ(byte, 0xEE);
}

TEST_F(ReportChannelTest, LongerReportIsCutToTheBuffer) {
  send(kDeviceReportSize + 6);
  std::array<std::uint8_t, kReportSize + 8> buffer;
  buffer.fill(0xEE);
  ASSERT_TRUE(channel_->startRead(buffer.data(), kReportSize));
  EXPECT_EQ(channel_->waitRead(kShortWaitMs), hid::WaitResult::Completed);
  EXPECT_EQ(channel_->readByteCount(), kReportSize);
  EXPECT_EQ(buffer[kReportSize - 1], kDeviceReportSize);  // last byte that fits
  for (std::size_t i = kReportSize; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], 0xEE) << i;
}

TEST_F(ReportChannelTest, DeviceGoneFailsTheReadAndEndsIt) {
  closeDevice();
  std::array<std::uint8_t, kReportSize> buffer{};
  ASSERT_TRUE(channel_->startRead(buffer.data(), buffer.size()));
  EXPECT_EQ(channel_->waitRead(kShortWaitMs), hid::WaitResult::Failed);
  EXPECT_EQ(channel_->error(), ENODEV);
  // The failed read is over: the next one may start.
  EXPECT_TRUE(channel_->startRead(buffer.data(), buffer.size()));
}

TEST_F(ReportChannelTest, BuffersTooSmallForAReportAreRefused) {
  std::array<std::uint8_t, 2> buffer{};
  EXPECT_FALSE(channel_->startRead(nullptr, kReportSize));
  EXPECT_FALSE(channel_->startRead(buffer.data(), 1));  // room for the report ID only
  EXPECT_EQ(channel_->error(), EINVAL);
  EXPECT_TRUE(channel_->startRead(buffer.data(), 2));
}

TEST_F(ReportChannelTest, WriteSendsTheWholeReportWithItsId) {
  std::array<std::uint8_t, kReportSize> report{};
  report[0] = 0;  // report ID
  for (std::size_t i = 1; i < report.size(); ++i) report[i] = static_cast<std::uint8_t>(0xA0 + i);
  std::size_t written = 0;
  ASSERT_TRUE(channel_->write(report.data(), report.size(), written));
  EXPECT_EQ(written, kReportSize);

  std::array<std::uint8_t, kReportSize + 8> received{};
  ASSERT_EQ(::read(device_, received.data(), received.size()), static_cast<ssize_t>(kReportSize));
  EXPECT_TRUE(std::equal(report.begin(), report.end(), received.begin()));
}

// The reports queued when a discard starts are dropped, without a wait also
// on a descriptor that blocks (a handle opened without flags); a report that
// comes after it is read as ever.
TEST_F(ReportChannelTest, DiscardDropsWhatIsQueuedWithoutWaiting) {
  for (const bool blocking : {false, true}) {
    SCOPED_TRACE(blocking ? "blocking descriptor" : "non-blocking descriptor");
    open(false, blocking);
    for (std::uint8_t first : {0x10, 0x20, 0x30}) send(kDeviceReportSize, first);

    // A discard that waits for a report would wait for ever: after 5 s the
    // device hangs up, which ends the wait, and the test fails, not hangs.
    std::mutex mutex;
    std::condition_variable over;
    bool done = false;
    bool hungUp = false;
    std::thread watchdog([&] {
      std::unique_lock<std::mutex> lock(mutex);
      if (!over.wait_for(lock, std::chrono::seconds(5), [&] { return done; })) {
        hungUp = true;
        ::shutdown(device_, SHUT_RDWR);
      }
    });
    const std::size_t dropped = channel_->discardQueued();
    const std::size_t droppedAgain = channel_->discardQueued();
    {
      std::lock_guard<std::mutex> lock(mutex);
      done = true;
    }
    over.notify_all();
    watchdog.join();
    ASSERT_FALSE(hungUp);
    EXPECT_EQ(dropped, 3u);
    EXPECT_EQ(droppedAgain, 0u);

    const auto later = send(kDeviceReportSize, 0x40);
    std::array<std::uint8_t, kReportSize> buffer{};
    ASSERT_TRUE(channel_->startRead(buffer.data(), buffer.size()));
    EXPECT_EQ(channel_->waitRead(kShortWaitMs), hid::WaitResult::Completed);
    EXPECT_TRUE(std::equal(later.begin(), later.end(), buffer.begin() + 1));
  }
}

TEST(ReportChannelFailureTest, FailedWriteGivesErrnoAndNoBytes) {
  int fds[2];
  ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
  hid::ReportChannel readEnd(fds[0], false);  // a descriptor not open for writing
  std::array<std::uint8_t, kReportSize> report{};
  std::size_t written = 99;
  EXPECT_FALSE(readEnd.write(report.data(), report.size(), written));
  EXPECT_EQ(written, 0u);
  EXPECT_EQ(readEnd.error(), EBADF);
  ::close(fds[1]);
}

TEST(ReportChannelFailureTest, ClosedChannelRefusesEverything) {
  int fds[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds), 0);
  hid::ReportChannel channel(fds[0], false);
  EXPECT_TRUE(channel.close());
  std::array<std::uint8_t, kReportSize> buffer{};
  std::size_t written = 0;
  EXPECT_FALSE(channel.write(buffer.data(), buffer.size(), written));
  EXPECT_FALSE(channel.startRead(buffer.data(), buffer.size()));
  EXPECT_EQ(channel.waitRead(0), hid::WaitResult::Failed);
  EXPECT_EQ(channel.error(), EBADF);
  ::close(fds[1]);
}

}  // namespace
