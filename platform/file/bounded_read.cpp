#include "platform/file/bounded_read.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/file/regular_file.h"

namespace files {
namespace {

BoundedRead outcome(ReadOutcome kind, int error = 0) {
  BoundedRead read;
  read.outcome = kind;
  read.error = error;
  return read;
}

}  // namespace

BoundedRead readRegularFile(const std::string& path, std::size_t maxSize) {
  const RegularFile file = openRegularFile(path, O_RDONLY);
  switch (file.outcome) {
    case OpenOutcome::Opened: break;
    case OpenOutcome::Missing: return outcome(ReadOutcome::Missing, file.error);
    case OpenOutcome::NotRegular: return outcome(ReadOutcome::NotRegular);
    case OpenOutcome::Failed: return outcome(ReadOutcome::Failed, file.error);
  }
  const struct stat& info = file.info;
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
    const ssize_t n = ::read(file.fd.get(), read.content.data() + got, read.content.size() - got);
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
