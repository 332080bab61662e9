#include "chipsim/state_file_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "chipsim/state_file.h"
#include "platform/file/regular_file.h"

namespace chipsim {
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

bool StateFileLock::lock(const std::string& path, std::string& error, const std::function<void()>& waiting) {
  if (held()) return true;
  if (!checkStatePath(path, error)) return false;
  const std::string lockPath = resolveStatePath(path) + ".lock";
  // Read-only is enough for a lock, so any user who may read the lock file
  // can take turns with the others.
  files::RegularFile file = files::openRegularFile(lockPath, O_RDONLY | O_CREAT | O_NOFOLLOW);
  if (file.outcome == files::OpenOutcome::NotRegular) {
    error = "the lock file " + lockPath + " is not a regular file";
    return false;
  }
  if (file.outcome != files::OpenOutcome::Opened) {
    error = "cannot open the lock file " + lockPath + ": " + std::strerror(file.error);
    return false;
  }

  // Another program's turn is waited for without a limit, but not without
  // a word: after kLockNoticeDelay the caller is told once, then the wait
  // goes on in flock until the lock is free.
  const auto noticeAt = std::chrono::steady_clock::now() + kLockNoticeDelay;
  int locked = tryLock(file.fd.get());
  while (locked == 0 && std::chrono::steady_clock::now() < noticeAt) {
    std::this_thread::sleep_for(kLockRetryInterval);
    locked = tryLock(file.fd.get());
  }
  if (locked == 0) {
    if (waiting) waiting();
    do {
      locked = ::flock(file.fd.get(), LOCK_EX) == 0 ? 1 : -1;
    } while (locked < 0 && errno == EINTR);
  }
  if (locked < 0) {
    error = "cannot lock " + lockPath + ": " + std::strerror(errno);
    return false;
  }
  fd_ = std::move(file.fd);
  return true;
}

void StateFileLock::unlock() { fd_.close(); }

}  // namespace chipsim
