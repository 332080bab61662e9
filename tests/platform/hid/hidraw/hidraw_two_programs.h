// What the tests of two programs on one node share: each program's handles
// as the search opens them, and standard error as a pipe to see the line
// of a program that waits.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <thread>

#include "platform/hid/hidraw/hidraw_platform.h"

namespace hidraw_test {

// Standard error as a pipe for as long as the object lives, so a test can
// see when a line comes.
class StderrPipe {
 public:
  StderrPipe() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    saved_ = ::dup(STDERR_FILENO);
    ::dup2(fds[1], STDERR_FILENO);
    ::close(fds[1]);
    read_ = fds[0];
  }
  ~StderrPipe() {
    if (saved_ >= 0) {
      ::dup2(saved_, STDERR_FILENO);
      ::close(saved_);
    }
    if (read_ >= 0) ::close(read_);
  }
  StderrPipe(const StderrPipe&) = delete;
  StderrPipe& operator=(const StderrPipe&) = delete;
  // Everything written so far.
  const std::string& text() {
    char chunk[256];
    ssize_t n;
    while (read_ >= 0 && (n = ::read(read_, chunk, sizeof chunk)) > 0) text_.append(chunk, static_cast<std::size_t>(n));
    return text_;
  }

 private:
  int saved_ = -1;
  int read_ = -1;
  std::string text_;
};

// One program's handles on the node, as the search opens them.
struct ProgramHandles {
  hid::HidrawPlatform& platform;
  hid::Handle write = hid::kInvalidHandle;
  hid::Handle read = hid::kInvalidHandle;

  void open(const std::string& path) {
    write = platform.open(path, hid::Access::ReadWrite, hid::OpenFlags::None);
    read = platform.open(path, hid::Access::ReadWrite, hid::OpenFlags::Overlapped);
  }
  bool opened() const { return write != hid::kInvalidHandle && read != hid::kInvalidHandle; }
  bool send(std::uint8_t command) {
    std::array<std::uint8_t, 65> report{};
    report[1] = command;
    std::size_t written = 0;
    return platform.write(write, report.data(), report.size(), written) && written == report.size();
  }
  // The answer's fill byte, or -1 when none came within 5 s.
  int answer() {
    std::array<std::uint8_t, 65> buffer{};
    if (!platform.startRead(read, buffer.data(), buffer.size())) return -1;
    if (platform.waitRead(read, 5000) != hid::WaitResult::Completed) {
      platform.cancelRead(read);
      return -1;
    }
    if (platform.readByteCount(read) != 65u || buffer[0] != 0) return -1;
    if (!std::all_of(buffer.begin() + 2, buffer.end(), [&](std::uint8_t b) { return b == buffer[1]; })) return -1;
    return buffer[1];
  }
  void close() {
    if (read != hid::kInvalidHandle) platform.close(read);
    if (write != hid::kInvalidHandle) platform.close(write);
    read = write = hid::kInvalidHandle;
  }
};

// At the end of a test of two programs, whatever failed: the first program
// closes its handles, which ends the second's wait, and the second
// program's thread is joined.
struct BothProgramsEnd {
  ProgramHandles& first;
  std::thread& second;
  ~BothProgramsEnd() {
    first.close();
    if (second.joinable()) second.join();
  }
};

}  // namespace hidraw_test
