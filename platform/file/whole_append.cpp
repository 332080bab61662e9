#include "platform/file/whole_append.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "platform/file/exclusive_lock.h"
#include "platform/file/unsignalled_write.h"

namespace files {
namespace {

AppendSeam plainSeam;
std::atomic<AppendSeam*> currentSeam{&plainSeam};

// The length of the regular file on fd, -1 for anything else.
off_t regularLength(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  return info.st_size;
}

}  // namespace

void AppendSeam::afterPartialWrite(int) {}

void setAppendSeam(AppendSeam* seam) { currentSeam = seam != nullptr ? seam : &plainSeam; }

int appendWhole(int fd, const void* data, std::size_t size, const std::function<void()>& waiting) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return errno;
  if (!S_ISREG(info.st_mode)) return writeAllWithoutBrokenPipeSignal(fd, data, size).error;

  // Waited for without a bound: another program holds the lock only for
  // one write and, when that fails, one cut.
  const bool locked = lockExclusively(fd, waiting) == 0;
  const off_t before = regularLength(fd);
  const WriteOutcome outcome = writeAllWithoutBrokenPipeSignal(fd, data, size);
  if (outcome.error != 0 && outcome.written > 0 && before >= 0) {
    currentSeam.load()->afterPartialWrite(fd);
    if (regularLength(fd) == before + static_cast<off_t>(outcome.written)) {
      while (::ftruncate(fd, before) != 0 && errno == EINTR) {
      }
    }
  }
  if (locked) ::flock(fd, LOCK_UN);
  return outcome.error;
}

}  // namespace files
