// One open hidraw file descriptor: writing reports and the overlapped read.
//
// The overlapped read of the HID layer is a recorded buffer and a poll: a
// read is started by noting where the report goes, waiting polls the fd up
// to the time-out and reads when it is ready, cancelling forgets the buffer.
// Nothing reads into the buffer outside a wait, so after a cancel it is never
// touched again; a report that arrives later stays queued in the kernel for
// the next read.
//
// hidraw hands out reports of a device without report IDs as the bare
// report. Such a report is stored at buffer + 1 with buffer[0] = 0 (report
// ID 0) and that byte is counted, as every report buffer of the HID layer
// starts with the report ID. Numbered reports arrive with their ID and are
// stored as they come.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/file/descriptor.h"
#include "platform/hid/hid_platform.h"

namespace hid {

class ReportChannel {
 public:
  // Takes ownership of `fd`.
  ReportChannel(int fd, bool numberedReports);
  ~ReportChannel();
  ReportChannel(ReportChannel&& other) noexcept;
  ReportChannel& operator=(ReportChannel&& other) noexcept;
  ReportChannel(const ReportChannel&) = delete;
  ReportChannel& operator=(const ReportChannel&) = delete;

  // Writes the whole report (buffer[0] the report ID) in one write().
  bool write(const std::uint8_t* buffer, std::size_t length, std::size_t& written);

  // Records the buffer of the one outstanding read.
  bool startRead(std::uint8_t* buffer, std::size_t length);
  // Polls up to timeoutMs (negative: no limit) and reads the report when one
  // is there. A time-out leaves the read outstanding; completion and failure
  // end it.
  WaitResult waitRead(int timeoutMs);
  // Forgets the outstanding read, if any.
  void cancelRead();
  // Reads and drops the reports queued on the descriptor, without waiting
  // for one, also when the descriptor blocks; the number dropped. A failure
  // ends it quietly: the next read or write meets it again.
  std::size_t discardQueued();
  // Bytes stored by the read that completed last.
  std::size_t readByteCount() const { return byteCount_; }

  bool close();

  // errno of the last failure.
  int error() const { return error_; }

 private:
  bool fail(int code);
  // One read() into the pending buffer: 1 done, 0 nothing there yet, -1 failed.
  int readPending();

  files::Descriptor fd_;
  bool numbered_ = false;
  std::uint8_t* pendingBuffer_ = nullptr;
  std::size_t pendingLength_ = 0;
  std::size_t byteCount_ = 0;
  int error_ = 0;
};

}  // namespace hid
