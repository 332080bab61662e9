// A write to a pipe or FIFO whose reader has gone fails with EPIPE instead
// of ending the process with SIGPIPE.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace files {

// write(2) with SIGPIPE held back for the calling thread: a SIGPIPE that the
// write raises is taken again, one that was pending before stays pending.
// errno is the write's own.
ssize_t writeWithoutBrokenPipeSignal(int fd, const void* data, std::size_t size);

// How far writeAllWithoutBrokenPipeSignal came.
struct WriteOutcome {
  std::size_t written = 0;  // bytes that reached the file
  int error = 0;            // 0 when all did, else the errno of the write that failed
};

// Writes all size bytes, each short write followed by a write of the rest,
// until all are written or a write fails. After a short write it is that
// next write whose failure tells the reason (EFBIG past the file-size limit,
// ENOSPC on a full file system, EAGAIN on a full non-blocking pipe). A write
// that takes no byte and gives no reason counts as EIO.
WriteOutcome writeAllWithoutBrokenPipeSignal(int fd, const void* data, std::size_t size);

}  // namespace files
