#include "platform/hid/hidraw/report_channel.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <utility>

namespace hid {
namespace {

// The hidraw driver queues at most 64 reports for each open file; a discard
// reads no more, so a device that reports without a pause cannot hold it.
constexpr std::size_t kQueuedReportLimit = 64;
// hidraw hands out one report per read and drops what does not fit the
// buffer, so a discard needs no room for a whole report.
constexpr std::size_t kDiscardBufferSize = 256;

}  // namespace

ReportChannel::ReportChannel(int fd, bool numberedReports) : fd_(fd), numbered_(numberedReports) {}

ReportChannel::~ReportChannel() { close(); }

ReportChannel::ReportChannel(ReportChannel&& other) noexcept
    : fd_(std::move(other.fd_)),
      numbered_(other.numbered_),
      pendingBuffer_(std::exchange(other.pendingBuffer_, nullptr)),
      pendingLength_(std::exchange(other.pendingLength_, 0)),
      byteCount_(other.byteCount_),
      error_(other.error_) {}

ReportChannel& ReportChannel::operator=(ReportChannel&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::move(other.fd_);
    numbered_ = other.numbered_;
    pendingBuffer_ = std::exchange(other.pendingBuffer_, nullptr);
    pendingLength_ = std::exchange(other.pendingLength_, 0);
    byteCount_ = other.byteCount_;
    error_ = other.error_;
  }
  return *this;
}

bool ReportChannel::fail(int code) {
  error_ = code;
  return false;
}

bool ReportChannel::write(const std::uint8_t* buffer, std::size_t length, std::size_t& written) {
  written = 0;
  if (!fd_) return fail(EBADF);
  if (buffer == nullptr || length == 0) return fail(EINVAL);
  ssize_t n;
  do {
    n = ::write(fd_.get(), buffer, length);
  } while (n < 0 && errno == EINTR);
  if (n < 0) return fail(errno);
  // A report goes out whole or not at all.
  if (static_cast<std::size_t>(n) != length) return fail(EIO);
  written = length;
  return true;
}

bool ReportChannel::startRead(std::uint8_t* buffer, std::size_t length) {
  if (!fd_) return fail(EBADF);
  if (pendingBuffer_ != nullptr) return fail(EBUSY);
  // An unnumbered report needs room for the report-ID byte and at least one byte.
  if (buffer == nullptr || length < (numbered_ ? 1u : 2u)) return fail(EINVAL);
  pendingBuffer_ = buffer;
  pendingLength_ = length;
  return true;
}

int ReportChannel::readPending() {
  std::uint8_t* target = numbered_ ? pendingBuffer_ : pendingBuffer_ + 1;
  const std::size_t room = numbered_ ? pendingLength_ : pendingLength_ - 1;
  const ssize_t n = ::read(fd_.get(), target, room);
  if (n < 0) {
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return 0;
    fail(errno);
    return -1;
  }
  // End of file: the device is gone.
  if (n == 0) {
    fail(ENODEV);
    return -1;
  }
  if (!numbered_) pendingBuffer_[0] = 0;
  byteCount_ = static_cast<std::size_t>(n) + (numbered_ ? 0 : 1);
  return 1;
}

WaitResult ReportChannel::waitRead(int timeoutMs) {
  if (!fd_) {
    fail(EBADF);
    return WaitResult::Failed;
  }
  if (pendingBuffer_ == nullptr) {
    fail(EINVAL);
    return WaitResult::Failed;
  }
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
  for (;;) {
    int wait = -1;
    if (timeoutMs >= 0) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
      wait = left > 0 ? static_cast<int>(left) : 0;
    }
    pollfd entry{fd_.get(), POLLIN, 0};
    const int ready = ::poll(&entry, 1, wait);
    if (ready < 0) {
      if (errno == EINTR) continue;
      fail(errno);
      cancelRead();
      return WaitResult::Failed;
    }
    if (ready == 0) return WaitResult::TimedOut;
    if (entry.revents & POLLNVAL) {
      fail(EBADF);
      cancelRead();
      return WaitResult::Failed;
    }
    // Readable, hung up or in error: read() tells which.
    const int outcome = readPending();
    if (outcome != 0) {
      cancelRead();
      return outcome > 0 ? WaitResult::Completed : WaitResult::Failed;
    }
    // Another reader took the report: wait on for the rest of the time.
    if (timeoutMs >= 0 && Clock::now() >= deadline) return WaitResult::TimedOut;
  }
}

std::size_t ReportChannel::discardQueued() {
  std::size_t dropped = 0;
  std::uint8_t scratch[kDiscardBufferSize];
  while (fd_ && dropped < kQueuedReportLimit) {
    // A read only when poll says a report is there: a blocking descriptor
    // never waits here.
    pollfd entry{fd_.get(), POLLIN, 0};
    const int ready = ::poll(&entry, 1, 0);
    if (ready < 0 && errno == EINTR) continue;
    if (ready != 1 || (entry.revents & POLLIN) == 0) break;
    const ssize_t n = ::read(fd_.get(), scratch, sizeof scratch);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    ++dropped;
  }
  return dropped;
}

void ReportChannel::cancelRead() {
  pendingBuffer_ = nullptr;
  pendingLength_ = 0;
}

bool ReportChannel::close() {
  cancelRead();
  if (!fd_.close()) return fail(errno);
  return true;
}

}  // namespace hid
