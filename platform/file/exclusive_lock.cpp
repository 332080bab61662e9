#include "platform/file/exclusive_lock.h"

#include <sys/file.h>

#include <cerrno>
#include <thread>

namespace files {
namespace {

// Tries for the lock without waiting: 1 taken, 0 another holds it, -1 failed.
int tryLock(int fd) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 1;
    if (errno == EWOULDBLOCK) return 0;
    if (errno != EINTR) return -1;
  }
}

}  // namespace

int lockExclusively(int fd, const std::function<void()>& waiting) {
  // Another program's turn is waited for without a limit, but not without
  // a word: after kLockNoticeDelay the caller is told once, then the wait
  // goes on in flock until the lock is free.
  const auto noticeAt = std::chrono::steady_clock::now() + kLockNoticeDelay;
  int locked = tryLock(fd);
  while (locked == 0 && std::chrono::steady_clock::now() < noticeAt) {
    std::this_thread::sleep_for(kLockRetryInterval);
    locked = tryLock(fd);
  }
  if (locked == 0) {
    if (waiting) waiting();
    do {
      locked = ::flock(fd, LOCK_EX) == 0 ? 1 : -1;
    } while (locked < 0 && errno == EINTR);
  }
  return locked < 0 ? errno : 0;
}

}  // namespace files
