#include "platform/file/exclusive_lock.h"

#include <sys/file.h>

#include <algorithm>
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

// Waits in flock itself until the lock is free: 1 taken, -1 failed.
int lockWhenFree(int fd) {
  for (;;) {
    if (::flock(fd, LOCK_EX) == 0) return 1;
    if (errno != EINTR) return -1;
  }
}

}  // namespace

int lockExclusively(int fd, const std::function<void()>& waiting, std::optional<std::chrono::milliseconds> limit) {
  // Another program's turn is waited for, but not without a word: after
  // kLockNoticeDelay the caller is told once. Without a limit the wait then
  // goes on in flock until the lock is free; with one, the asking goes on
  // until the limit.
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  const Clock::time_point noticeAt = start + kLockNoticeDelay;
  bool told = false;
  int locked = tryLock(fd);
  while (locked == 0) {
    const Clock::time_point now = Clock::now();
    if (limit && now - start >= *limit) return kLockBusy;
    if (!told && now >= noticeAt) {
      told = true;
      if (waiting) waiting();
      if (!limit) {
        locked = lockWhenFree(fd);
        break;
      }
    }
    Clock::duration pause = kLockRetryInterval;
    if (limit) pause = std::min(pause, start + *limit - now);
    std::this_thread::sleep_for(pause);
    locked = tryLock(fd);
  }
  return locked < 0 ? errno : 0;
}

}  // namespace files
