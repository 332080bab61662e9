// Reading one input report with the device link's retry and time-out rules.
#pragma once

#include <cstdint>

#include "platform/hid/hid_platform.h"

namespace chip {

// Reads one input report from a handle opened for overlapped input into
// `buffer` (room for CONFIG_REPORT_SIZE bytes). Up to READ_ATTEMPTS waits of
// READ_TIMEOUT_MS each; returns the byte count, or 0 when no report came.
int crv_read(hid::Handle readHandle, std::uint8_t* buffer);

// One input report awaited in slices, so that the caller can do other work
// between them (the key tracking keeps its window live this way). At most one
// read is outstanding; it is cancelled when the object goes away.
class PendingRead {
 public:
  enum class Outcome { Report, Waiting, Failed };

  explicit PendingRead(hid::Handle readHandle);
  ~PendingRead();
  PendingRead(const PendingRead&) = delete;
  PendingRead& operator=(const PendingRead&) = delete;

  // Starts a read when none is outstanding and waits up to sliceMs for it.
  // Report: `out` (room for CONFIG_REPORT_SIZE bytes) got `count` bytes.
  // Waiting: nothing came yet; the read stays outstanding. Failed: the wait
  // failed (the device went away); nothing is outstanding.
  Outcome wait(int sliceMs, std::uint8_t* out, int& count);

 private:
  hid::Handle m_handle;
  std::size_t m_length;
  std::uint8_t m_buffer[65] = {};
  bool m_outstanding = false;
};

// Writes one line about the last system error to the debugger output.
void log_read_error();

// Whether crv_read writes its failure line. The console programmer turns it
// off; the editor keeps the default (on).
void set_read_error_line(bool enabled);

}  // namespace chip
