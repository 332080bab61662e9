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

}  // namespace files
