/*
 * Takes an exclusive lock on the companion file "<resolved path>.lock". The path is checked first,
 * then the lock file is opened read-only and created when missing. Its descriptor is locked by
 * `take`, or by an unbounded wait, and kept in fd_ until unlock() closes it.
 */
#include "chipsim/state_file_lock.h"

#include <fcntl.h>

#include <cstring>

#include "chipsim/state_file.h"
#include "platform/file/escaped_text.h"
#include "platform/file/exclusive_lock.h"
#include "platform/file/regular_file.h"

namespace chipsim {

StateFileLock::Outcome StateFileLock::lock(const std::string& path, std::string& error,
                                           const std::function<int(int fd)>& take) {
  // A second call while the lock is held takes no new lock and leaves `error` untouched.
  if (held()) return Outcome::Held;
  if (!checkStatePath(path, error)) return Outcome::Failed;
  // Resolving links first makes every path to one state file share one lock file.
  const std::string lockPath = resolveStatePath(path) + ".lock";
  // Read-only is enough for a lock, so any user who may read the lock file
  // can take turns with the others.
  files::RegularFile file = files::openRegularFile(lockPath, O_RDONLY | O_CREAT | O_NOFOLLOW);
  if (file.outcome == files::OpenOutcome::NotRegular) {
    error = "the lock file " + files::escapedText(lockPath) + " is not a regular file";
    return Outcome::Failed;
  }
  if (file.outcome != files::OpenOutcome::Opened) {
    error = "cannot open the lock file " + files::escapedText(lockPath) + ": " + std::strerror(file.error);
    return Outcome::Failed;
  }

  const int failure = take ? take(file.fd.get()) : files::lockExclusively(file.fd.get());
  if (failure != 0) {
    error = "cannot lock " + files::escapedText(lockPath) + ": " + std::strerror(failure);
    // Only files::kLockBusy maps to Busy; any other errno value is Failed.
    return failure == files::kLockBusy ? Outcome::Busy : Outcome::Failed;
  }
  fd_ = std::move(file.fd);
  return Outcome::Held;
}

void StateFileLock::unlock() { fd_.close(); }

}  // namespace chipsim
