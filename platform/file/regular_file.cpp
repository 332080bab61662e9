#include "platform/file/regular_file.h"

#include <fcntl.h>

#include <cerrno>

namespace files {
namespace {

RegularFile refused(OpenOutcome outcome, int error) {
  RegularFile file;
  file.outcome = outcome;
  file.error = error;
  return file;
}

}  // namespace

RegularFile openRegularFile(const std::string& path, int flags, mode_t mode) {
  // O_NONBLOCK: opening a FIFO would otherwise wait for its other end, and a
  // device could wait for its carrier.
  RegularFile file;
  file.fd = Descriptor(::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode));
  if (!file.fd) return refused(errno == ENOENT ? OpenOutcome::Missing : OpenOutcome::Failed, errno);
  if (::fstat(file.fd.get(), &file.info) != 0) return refused(OpenOutcome::Failed, errno);
  if (!S_ISREG(file.info.st_mode)) return refused(OpenOutcome::NotRegular, 0);
  if (!(flags & O_NONBLOCK)) {
    const int status = ::fcntl(file.fd.get(), F_GETFL);
    if (status < 0 || ::fcntl(file.fd.get(), F_SETFL, status & ~O_NONBLOCK) != 0)
      return refused(OpenOutcome::Failed, errno);
  }
  file.outcome = OpenOutcome::Opened;
  return file;
}

}  // namespace files
