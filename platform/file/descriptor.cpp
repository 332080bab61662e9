#include "platform/file/descriptor.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace files {

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = other.release();
  }
  return *this;
}

int Descriptor::release() noexcept { return std::exchange(fd_, -1); }

bool Descriptor::close() noexcept {
  if (fd_ < 0) return true;
  const int fd = std::exchange(fd_, -1);
  // An interrupted close has released the descriptor all the same.
  return ::close(fd) == 0 || errno == EINTR;
}

}  // namespace files
