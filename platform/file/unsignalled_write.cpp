/*
 * Blocks SIGPIPE for the calling thread around each write and notes which signals were already
 * pending. After a write that fails with EPIPE, only the signal that write raised is taken back,
 * then the thread's mask is restored; the loop below repeats this over the rest of the buffer.
 */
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
  // Only a SIGPIPE that was not pending before can be this write's own; the zero timeout makes
  // sigtimedwait take it without blocking.
  if (written < 0 && writeErrno == EPIPE && !sigismember(&pendingBefore, SIGPIPE)) {
    const timespec noWait{};
    sigtimedwait(&brokenPipe, nullptr, &noWait);
  }
  pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
  // The mask calls and sigtimedwait may change errno, so the write's own is put back.
  errno = writeErrno;
  return written;
}

WriteOutcome writeAllWithoutBrokenPipeSignal(int fd, const void* data, std::size_t size) {
  WriteOutcome outcome;
  const auto* bytes = static_cast<const char*>(data);
  while (outcome.written < size) {
    const ssize_t n = writeWithoutBrokenPipeSignal(fd, bytes + outcome.written, size - outcome.written);
    if (n > 0) {
      outcome.written += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      outcome.error = n < 0 ? errno : EIO;
      break;
    }
  }
  return outcome;
}

}  // namespace files
