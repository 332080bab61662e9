// Loading and saving the state file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "chipsim/state_file.h"
#include "platform/file/bounded_read.h"

namespace chipsim {
namespace {

std::string systemError(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// Creates a temporary file of this save's own beside target, with the bits
// 0666 less the umask, as any new file gets. -1 when it cannot.
int createTemporary(const std::string& target, std::string& name) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = target + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool writeAll(int fd, const std::string& text) {
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string resolveStatePath(const std::string& path) {
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

bool checkStatePath(const std::string& path, std::string& error) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return true;
    error = systemError("cannot examine", path);
    return false;
  }
  if (S_ISREG(info.st_mode)) return true;
  error = path + " is not a regular file";
  return false;
}

bool loadStateFile(const std::string& path, State& out, std::string& error) {
  const files::BoundedRead file = files::readRegularFile(path, kMaxStateFileSize);
  if (file.outcome == files::ReadOutcome::Missing) {
    State fresh = defaultState();
    if (!saveStateFile(path, fresh, error)) return false;
    out = std::move(fresh);
    return true;
  }
  if (file.outcome == files::ReadOutcome::Failed) {
    error = "cannot read " + path + ": " + files::readFailureText(file, kMaxStateFileSize);
    return false;
  }
  if (file.outcome != files::ReadOutcome::Read) {
    error = path + " " + files::readFailureText(file, kMaxStateFileSize);
    return false;
  }
  ParsedState parsed = parseStateText(file.content);
  if (!parsed.errors.empty()) {
    error = path + ": " + parsed.errors.front();
    for (std::size_t i = 1; i < parsed.errors.size(); ++i) error += "\n" + path + ": " + parsed.errors[i];
    return false;
  }
  out = std::move(parsed.state);
  return true;
}

bool saveStateFile(const std::string& path, const State& state, std::string& error) {
  // A symbolic link stays and its target is replaced.
  const std::string target = resolveStatePath(path);
  struct stat info {};
  bool replacing = false;
  if (::stat(target.c_str(), &info) == 0) {
    // Only a regular file is replaced: never a folder, FIFO or device node.
    if (!S_ISREG(info.st_mode)) {
      error = path + " is not a regular file; not written";
      return false;
    }
    replacing = true;
  } else if (errno != ENOENT) {
    error = systemError("cannot examine", path);
    return false;
  }

  // A temporary file of this save's own beside the state file, renamed over
  // it: a reader sees the old file or the new one whole, and two programs
  // saving at once never write into one temporary file. It takes the
  // permission bits of the file it replaces.
  std::string temporary;
  const int fd = createTemporary(target, temporary);
  if (fd < 0) {
    error = systemError("cannot write", temporary);
    return false;
  }
  const bool written =
      writeAll(fd, formatStateText(state)) && (!replacing || ::fchmod(fd, info.st_mode & 07777) == 0);
  const int writeErrno = errno;
  if (::close(fd) != 0 || !written) {
    if (!written) errno = writeErrno;
    error = systemError("cannot write", temporary);
    std::remove(temporary.c_str());
    return false;
  }
  if (std::rename(temporary.c_str(), target.c_str()) != 0) {
    error = systemError("cannot replace", path);
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace chipsim
