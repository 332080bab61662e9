/*
 * Reads input reports through the hid platform. crv_read blocks for one report over a fixed number
 * of timed attempts, while PendingRead waits for one in slices the caller chooses. Both request
 * the length readLength gives, and both cancel a failed wait so that nothing stays pending.
 * crv_read's failure line goes through log_read_error unless set_read_error_line has turned it
 * off.
 */
#include "chip/report_read.h"

#include <algorithm>
#include <atomic>

#include "chip/config_commands.h"
#include "chip/debug_output.h"
#include "chip/hid_records.h"

namespace chip {
namespace {

std::atomic<bool>& readErrorLine() {
  static std::atomic<bool> enabled{true};
  return enabled;
}

// The number of bytes to read: the interface's report length, never more
// than the 65-byte buffers of the callers.
std::size_t readLength(hid::Platform& platform, hid::Handle handle) {
  hid::Caps caps;
  // When the caps cannot be read, the length is 0.
  if (!platform.getCaps(handle, caps)) return 0;
  return std::min<std::size_t>(caps.outputReportByteLength, CONFIG_REPORT_SIZE);
}

}  // namespace

void set_read_error_line(bool enabled) { readErrorLine() = enabled; }

void log_read_error() {
  hid::Platform& platform = hid::platform();
  const int code = platform.lastError();
  debug_output("crv_read failed with error " + std::to_string(code) + ": " +
               platform.errorText(code) + "\n");
}

int crv_read(hid::Handle readHandle, std::uint8_t* buffer) {
  hid::Platform& platform = hid::platform();
  const std::size_t length = readLength(platform, readHandle);
  for (int attempt = 0; attempt < READ_ATTEMPTS; ++attempt) {
    platform.startRead(readHandle, buffer, length);
    switch (platform.waitRead(readHandle, READ_TIMEOUT_MS)) {
      case hid::WaitResult::Completed:
        // The count is capped at the requested length, so a larger count from the platform never
        // reaches past the caller's buffer.
        return static_cast<int>(std::min(platform.readByteCount(readHandle), length));
      case hid::WaitResult::TimedOut:
      case hid::WaitResult::Failed:
        // Nothing may stay pending on the buffer: cancel before the next
        // attempt or the return.
        platform.cancelRead(readHandle);
        break;
    }
  }
  if (readErrorLine()) log_read_error();
  return 0;
}

PendingRead::PendingRead(hid::Handle readHandle)
    : m_handle(readHandle), m_length(readLength(hid::platform(), readHandle)) {}

PendingRead::~PendingRead() {
  // An outstanding read still targets m_buffer, so it is cancelled before the object and its
  // buffer go away.
  if (m_outstanding) hid::platform().cancelRead(m_handle);
}

PendingRead::Outcome PendingRead::wait(int sliceMs, std::uint8_t* out, int& count) {
  hid::Platform& platform = hid::platform();
  count = 0;
  // A read left outstanding by a timed-out slice is waited on again, not restarted, so a report
  // that arrives between slices is kept.
  if (!m_outstanding) {
    // The data lands in m_buffer, not in `out`, because the read can outlive this call; it is
    // copied out only on completion.
    if (!platform.startRead(m_handle, m_buffer, m_length)) return Outcome::Failed;
    m_outstanding = true;
  }
  switch (platform.waitRead(m_handle, sliceMs)) {
    case hid::WaitResult::Completed:
      m_outstanding = false;
      count = static_cast<int>(std::min(platform.readByteCount(m_handle), m_length));
      std::copy_n(m_buffer, count, out);
      return Outcome::Report;
    case hid::WaitResult::TimedOut:
      return Outcome::Waiting;
    case hid::WaitResult::Failed:
      break;
  }
  platform.cancelRead(m_handle);
  m_outstanding = false;
  return Outcome::Failed;
}

}  // namespace chip
