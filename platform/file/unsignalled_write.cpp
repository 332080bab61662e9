#include "platform/file/unsignalled_write.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace files {

ssize_t writeWithoutBrokenPipeSignal(int fd, const void* data, std::size_t size) {
  sigset_t brokenPipe;
  sigemptyset(&brokenPipe);
  sigaddset(&brokenPipe, SIGPIPE);
  sigset_t previousMask;
  sigset_t pendingBefore;
  pthread_sigmask(SIG_BLOCK, &brokenPipe, &previousMask);
  sigpending(&pendingBefore);
  const ssize_t written = ::write(fd, data, size);
  const int writeErrno = errno;
  if (written < 0 && writeErrno == EPIPE && !sigismember(&pendingBefore, SIGPIPE)) {
    const timespec noWait{};
    sigtimedwait(&brokenPipe, nullptr, &noWait);
  }
  pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
  errno = writeErrno;
  return written;
}

}  // namespace files
