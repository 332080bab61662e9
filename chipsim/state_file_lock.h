// The turn of one program at a state file that several programs share.
#pragma once

#include <functional>
#include <string>

#include "platform/file/descriptor.h"

namespace chipsim {

// An exclusive lock on a state file, held from the read at the start of a
// device operation to the write at its end, so that two programs working
// on one file take turns and neither's update is lost.
//
// Every save replaces the state file by renaming a new file over it, so a
// lock on the state file itself would be left on the old file. The lock is
// therefore taken on a file of its own beside it, "<state file>.lock"
// (after symbolic links), which is created when missing and never removed
// or written.
class StateFileLock {
 public:
  StateFileLock() = default;
  ~StateFileLock() { unlock(); }
  StateFileLock(const StateFileLock&) = delete;
  StateFileLock& operator=(const StateFileLock&) = delete;

  enum class Outcome { Held, Busy, Failed };

  // Takes the lock of the state file at `path`: the lock file is opened and
  // `take` locks its descriptor (0 when taken, files::kLockBusy when another
  // program's turn did not end within its bound, else an errno value); with
  // no `take` the wait has no limit. Held when this program has the lock;
  // Busy when `take` gave up; Failed, with the reason in `error`, when
  // something other than a regular file is at `path` (then no lock file is
  // created) or the lock file cannot be opened or locked.
  Outcome lock(const std::string& path, std::string& error, const std::function<int(int fd)>& take = {});
  // Gives the lock up; nothing when it is not held.
  void unlock();
  bool held() const { return fd_.valid(); }

 private:
  files::Descriptor fd_;
};

}  // namespace chipsim
