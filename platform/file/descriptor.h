// The owner of one open file descriptor: it closes the descriptor when it
// goes away, on every path, and can be moved but not copied, so a
// descriptor has exactly one owner at a time.
#pragma once

namespace files {

class Descriptor {
 public:
  Descriptor() = default;
  // Takes ownership of fd; a negative fd means none.
  explicit Descriptor(int fd) noexcept : fd_(fd < 0 ? -1 : fd) {}
  ~Descriptor() { close(); }
  Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  explicit operator bool() const { return valid(); }

  // Gives the descriptor up without closing it; the owner holds none after.
  int release() noexcept;
  // Closes the descriptor now. False, with errno set, when close() reported
  // an error; Linux releases the descriptor even then, so the owner holds
  // none afterwards either way. True when it held none.
  bool close() noexcept;

 private:
  int fd_ = -1;
};

}  // namespace files
