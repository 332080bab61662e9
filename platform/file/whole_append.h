// A record added to a file that several programs append to, whole or not
// at all: a line cut short by a full disk or the file-size limit would leave
// the file ending in the middle of a line, and the next record glued to it.
#pragma once

#include <cstddef>
#include <functional>

namespace files {

// Appends size bytes at data to the file open on fd for appending
// (O_APPEND). 0 when all of them reached the file, else the errno of the
// write that failed (a short write is followed by one for the rest, whose
// failure gives the reason: EFBIG past the file-size limit, ENOSPC on a full
// file system).
//
// A regular file is held with an exclusive flock from before the write to
// after any cut, and a write that fails part way is cut back (ftruncate) to
// the file's length before it, so no part of the bytes stays. Every program
// that appends through here takes the same lock, so neither its bytes nor
// its cut fall between another one's write and cut. While another open file
// holds the lock the append waits for it without a bound (the other one
// holds it for one write and any cut); when the wait has lasted
// kLockNoticeDelay, `waiting` is called, once. A file whose length is not
// that length plus the bytes just written (a program that appends without
// the lock wrote meanwhile) is not cut: the bytes at its end may be that
// program's. A lock that cannot be taken leaves the append unlocked.
//
// Anything else (a FIFO, a device) is neither locked nor cut: a lock that
// the reader of a FIFO holds never stops the append. A write of at most
// PIPE_BUF bytes to a pipe is whole or fails (EAGAIN when a non-blocking
// pipe has no room for all of it); of a longer one, part can reach the
// reader before the rest fails.
int appendWhole(int fd, const void* data, std::size_t size, const std::function<void()>& waiting = {});

// The step of an append that tests reach: they put another program's
// append between a write to a regular file that failed part way and its
// cut.
class AppendSeam {
 public:
  virtual ~AppendSeam() = default;
  // After a write to the regular file on fd failed part way, with the lock
  // (when taken) still held, before the file's length is checked and the
  // file cut.
  virtual void afterPartialWrite(int fd);
};

// The seam every append uses; nullptr puts the plain one back.
void setAppendSeam(AppendSeam* seam);

}  // namespace files
