// Paths that are not regular files, made in a scratch folder, for the runs
// that must refuse them and leave them as they were.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <string>

#include "cli_test_support.h"

namespace cli_test {

// A FIFO that no process has open.
inline std::string makeFifo(const ScratchDir& dir, const std::string& name) {
  const std::string path = dir.file(name);
  return ::mkfifo(path.c_str(), 0600) == 0 ? path : std::string();
}

// A character device node that behaves as the system's null (1, 3) or zero
// (1, 5) device. Made in dir when the test may make nodes; otherwise the
// system's own /dev node, which a user who may not make nodes cannot replace
// either. Empty when neither is safe to hand out.
inline std::string deviceNode(const ScratchDir& dir, const std::string& name, unsigned minor) {
  const std::string path = dir.file(name);
  if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0) return path;
  if (::geteuid() == 0) return {};
  return "/dev/" + name;
}

// A sparse file of `size` bytes: large, but costs no disk.
inline std::string sparseFile(const ScratchDir& dir, const std::string& name, off_t size) {
  const std::string path = dir.file(name);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return {};
  const bool sized = ::ftruncate(fd, size) == 0;
  ::close(fd);
  return sized ? path : std::string();
}

// What a path is, to compare before and after a run.
struct FileIdentity {
  bool exists = false;
  mode_t mode = 0;
  dev_t rdev = 0;
  ino_t inode = 0;
  off_t size = 0;
  bool operator==(const FileIdentity&) const = default;
};

inline FileIdentity identityOf(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return {};
  return {true, info.st_mode, info.st_rdev, info.st_ino, S_ISREG(info.st_mode) ? info.st_size : 0};
}

}  // namespace cli_test
