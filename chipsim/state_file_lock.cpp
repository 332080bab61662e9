#include "chipsim/state_file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "chipsim/state_file.h"

namespace chipsim {

bool StateFileLock::lock(const std::string& path, std::string& error) {
  if (held()) return true;
  if (!checkStatePath(path, error)) return false;
  const std::string lockPath = resolveStatePath(path) + ".lock";
  // Read-only is enough for a lock, so any user who may read the lock file
  // can take turns with the others. O_NONBLOCK: a FIFO put there would
  // otherwise hold the open.
  const int fd = ::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0666);
  if (fd < 0) {
    error = "cannot open the lock file " + lockPath + ": " + std::strerror(errno);
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = "the lock file " + lockPath + " is not a regular file";
    ::close(fd);
    return false;
  }
  int locked = 0;
  do {
    locked = ::flock(fd, LOCK_EX);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    error = "cannot lock " + lockPath + ": " + std::strerror(errno);
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

void StateFileLock::unlock() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

}  // namespace chipsim
