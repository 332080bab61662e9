#include "chipsim/state_file_lock.h"

#include <fcntl.h>

#include <cstring>

#include "chipsim/state_file.h"
#include "platform/file/exclusive_lock.h"
#include "platform/file/regular_file.h"

namespace chipsim {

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

  const int failure = files::lockExclusively(file.fd.get(), waiting);
  if (failure != 0) {
    error = "cannot lock " + lockPath + ": " + std::strerror(failure);
    return false;
  }
  fd_ = std::move(file.fd);
  return true;
}

void StateFileLock::unlock() { fd_.close(); }

}  // namespace chipsim
