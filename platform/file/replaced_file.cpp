#include "platform/file/replaced_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace files {

std::string resolvedPath(const std::string& path) {
  char buffer[PATH_MAX];
  return ::realpath(path.c_str(), buffer) != nullptr ? std::string(buffer) : path;
}

bool ReplacedFile::fail(Step step, int error) {
  step_ = step;
  error_ = error;
  cancel();
  return false;
}

bool ReplacedFile::open(const std::string& path) {
  cancel();
  step_ = Step::None;
  error_ = 0;
  target_ = resolvedPath(path);
  temporary_.clear();
  struct stat info {};
  replacing_ = false;
  if (::stat(target_.c_str(), &info) == 0) {
    // Only a regular file is replaced: never a folder, FIFO or device node.
    if (!S_ISREG(info.st_mode)) return fail(Step::NotRegular, 0);
    replacing_ = true;
    mode_ = info.st_mode & 07777;
  } else if (errno != ENOENT) {
    return fail(Step::Examine, errno);
  }

  // A name of this write's own, so two programs writing at once never
  // write into one temporary file.
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_ = target_ + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
    fd_ = Descriptor(::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (fd_) {
      created_ = true;
      return true;
    }
    if (errno != EEXIST) break;
  }
  return fail(Step::Create, errno);
}

bool ReplacedFile::write(const char* data, std::size_t size) {
  if (!fd_) return fail(step_ == Step::None ? Step::Write : step_, error_ != 0 ? error_ : EBADF);
  while (size > 0) {
    const ssize_t n = ::write(fd_.get(), data, size);
    if (n < 0 && errno == EINTR) continue;
    // A write that takes nothing (a full disk may do that) fails as one.
    if (n <= 0) return fail(Step::Write, n < 0 ? errno : ENOSPC);
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool ReplacedFile::commit() {
  if (!fd_) return fail(step_ == Step::None ? Step::Write : step_, error_ != 0 ? error_ : EBADF);
  if (replacing_ && ::fchmod(fd_.get(), mode_) != 0) return fail(Step::Write, errno);
  // A delayed write error (a full disk on some file systems) shows at close.
  if (!fd_.close()) return fail(Step::Write, errno);
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) return fail(Step::Replace, errno);
  created_ = false;
  return true;
}

void ReplacedFile::cancel() {
  fd_.close();
  if (created_) std::remove(temporary_.c_str());
  created_ = false;
}

}  // namespace files
