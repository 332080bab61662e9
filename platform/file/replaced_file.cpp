#include "platform/file/replaced_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace files {
namespace {

// As many links as the system follows in one path before it gives ELOOP.
constexpr int kMaxLinks = 40;
// The temporary name's own part after the target's name: a dot, the process
// id, a dash, the counter and ".tmp".
constexpr std::size_t kMaxSuffix = 1 + 10 + 1 + 10 + 4;

ReplaceSeam plainSeam;
std::atomic<ReplaceSeam*> currentSeam{&plainSeam};

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The process's umask, read without changing it (umask() would, for a
// moment, for every thread).
mode_t currentUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8) & 0777);
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return mask;
}

// The first bytes of name, at most size, cut before a UTF-8 sequence that
// would not fit whole.
std::string prefixOf(const std::string& name, std::size_t size) {
  if (name.size() <= size) return name;
  while (size > 0 && (static_cast<unsigned char>(name[size]) & 0xC0) == 0x80) --size;
  return name.substr(0, size);
}

// Flushes the folder's entries, so a renamed file keeps its new name after a
// crash. The rename is done either way: a folder that cannot be flushed
// (some file systems refuse) does not undo a save whose file is whole.
void syncFolder(ReplaceSeam& seam, const std::string& folder) {
  const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd) (void)seam.sync(fd.get());
}

}  // namespace

int ReplaceSeam::sync(int fd) { return ::fsync(fd) == 0 ? 0 : errno; }

int ReplaceSeam::close(Descriptor& fd) { return fd.close() ? 0 : errno; }

void ReplaceSeam::beforeRename(const std::string&) {}

void setReplaceSeam(ReplaceSeam* seam) { currentSeam = seam != nullptr ? seam : &plainSeam; }

std::string resolvedPath(const std::string& path) {
  std::string current = path;
  for (int link = 0; link <= kMaxLinks; ++link) {
    char buffer[PATH_MAX];
    if (::realpath(current.c_str(), buffer) != nullptr) return buffer;
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    // A link that names nothing yet: follow it by hand to the name it holds.
    const ssize_t size = ::readlink(current.c_str(), buffer, sizeof buffer);
    if (size <= 0 || static_cast<std::size_t>(size) >= sizeof buffer) return current;
    const std::string named(buffer, static_cast<std::size_t>(size));
    current = named.front() == '/' ? named : folderOf(current) + "/" + named;
  }
  return current;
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
    // Only one this process may write: the open tells, as the kernel decides
    // (owner, groups, access lists, root, read-only mounts, immutable files).
    const Descriptor writable(::open(target_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!writable) return fail(Step::NotWritable, errno);
    mode_ = info.st_mode & 07777;
    replacing_ = true;
    owner_ = info.st_uid;
    group_ = info.st_gid;
  } else if (errno != ENOENT) {
    return fail(Step::Examine, errno);
  } else {
    mode_ = 0666 & ~currentUmask();
  }

  // A name of this write's own, so two programs writing at once never
  // write into one temporary file; the target's name is cut so the
  // temporary name fits wherever the target's does.
  const std::size_t slash = target_.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : target_.substr(0, slash + 1);
  const std::string name = prefixOf(target_.substr(folder.size()), NAME_MAX - kMaxSuffix);
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_ = folder + name + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
    // Readable by its owner alone until commit gives it its bits.
    fd_ = Descriptor(::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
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
  // The new file belongs to whom the old one did, so a file that root saves
  // for its user stays that user's. Only root may give a file away; for
  // anyone else this keeps the group where they are in it, else changes
  // nothing, which is why its failure does not stop the save. It comes
  // before the mode, because a change of owner clears set-id bits.
  if (replacing_) (void)::fchown(fd_.get(), owner_, group_);
  if (::fchmod(fd_.get(), mode_) != 0) return fail(Step::Write, errno);
  ReplaceSeam& seam = *currentSeam;
  // The data on the disk before the name: a crash after the rename finds
  // the new file whole, never an empty one in place of both.
  if (const int syncError = seam.sync(fd_.get()); syncError != 0) return fail(Step::Write, syncError);
  // A delayed write error (a full disk on some file systems) shows at close.
  if (const int closeError = seam.close(fd_); closeError != 0) return fail(Step::Write, closeError);
  seam.beforeRename(temporary_);
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) return fail(Step::Replace, errno);
  created_ = false;
  syncFolder(seam, folderOf(target_));
  return true;
}

void ReplacedFile::cancel() {
  fd_.close();
  if (created_) std::remove(temporary_.c_str());
  created_ = false;
}

}  // namespace files
