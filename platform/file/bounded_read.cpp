#include "platform/file/bounded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace files {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

BoundedRead outcome(ReadOutcome kind, int error = 0) {
  BoundedRead read;
  read.outcome = kind;
  read.error = error;
  return read;
}

}  // namespace

BoundedRead readRegularFile(const std::string& path, std::size_t maxSize) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) return outcome(errno == ENOENT ? ReadOutcome::Missing : ReadOutcome::Failed, errno);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return outcome(ReadOutcome::Failed, errno);
  if (!S_ISREG(info.st_mode)) return outcome(ReadOutcome::NotRegular);
  if (info.st_size < 0 || static_cast<std::size_t>(info.st_size) > maxSize) return outcome(ReadOutcome::TooLarge);

  // The file may grow while it is read, and some regular files report no
  // size at all: the bound holds whatever the file does. The buffer starts
  // at the size the file reports and grows up to the bound and one byte.
  const std::size_t limit = maxSize + 1;
  BoundedRead read;
  read.content.resize(std::min(limit, std::max<std::size_t>(static_cast<std::size_t>(info.st_size) + 1, 4096)));
  std::size_t got = 0;
  while (got < limit) {
    if (got == read.content.size()) read.content.resize(std::min(limit, 2 * read.content.size()));
    const ssize_t n = ::read(fd.get(), read.content.data() + got, read.content.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return outcome(ReadOutcome::Failed, errno);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > maxSize) return outcome(ReadOutcome::TooLarge);
  read.content.resize(got);
  read.outcome = ReadOutcome::Read;
  return read;
}

std::string readFailureText(const BoundedRead& read, std::size_t maxSize) {
  switch (read.outcome) {
    case ReadOutcome::Read: return "was read";
    case ReadOutcome::Missing: return std::strerror(ENOENT);
    case ReadOutcome::NotRegular: return "is not a regular file";
    case ReadOutcome::TooLarge: return "is larger than " + std::to_string(maxSize) + " bytes";
    case ReadOutcome::Failed: break;
  }
  return std::strerror(read.error);
}

}  // namespace files
