// Reading one input report with the device link's retry and time-out rules.
#pragma once

#include <cstdint>

#include "platform/hid/hid_platform.h"

namespace chip {

// Reads one input report from a handle opened for overlapped input into
// `buffer` (room for CONFIG_REPORT_SIZE bytes). Up to READ_ATTEMPTS waits of
// READ_TIMEOUT_MS each; returns the byte count, or 0 when no report came.
int crv_read(hid::Handle readHandle, std::uint8_t* buffer);

// Writes one line about the last system error to the debugger output.
void log_read_error();

// Whether crv_read writes its failure line. The console programmer turns it
// off; the editor keeps the default (on).
void set_read_error_line(bool enabled);

}  // namespace chip
