// Writing a file whole before it takes the place of the file at a path: the
// bytes go to a temporary file of this write's own beside the target, which
// is renamed over the target only when every write and the close succeeded.
// A reader sees the old file or the new one whole; a write that fails, or
// is never committed, leaves the old file as it was and removes the
// temporary file. Every failure keeps the system's reason (errno).
#pragma once

#include <cstddef>
#include <string>

#include "platform/file/descriptor.h"

namespace files {

// The path after symbolic links; the path itself when it cannot be resolved
// (nothing is there yet).
std::string resolvedPath(const std::string& path);

class ReplacedFile {
 public:
  // Where a write failed.
  enum class Step {
    None,        // nothing failed
    Examine,     // the target could not be examined (stat)
    NotRegular,  // the target is a folder, FIFO or device node: never replaced
    Create,      // the temporary file could not be made
    Write,       // a write, setting the permission bits, or the close failed
    Replace,     // the rename over the target failed
  };

  ReplacedFile() = default;
  ~ReplacedFile() { cancel(); }
  ReplacedFile(const ReplacedFile&) = delete;
  ReplacedFile& operator=(const ReplacedFile&) = delete;

  // Makes the temporary file for the target at path. A symbolic link stays
  // and its target is replaced; a new file gets the bits 0666 less the
  // umask, a replaced one keeps its permission bits.
  bool open(const std::string& path);
  // Appends bytes; false (and every later call fails) when they could not
  // all be written.
  bool write(const char* data, std::size_t size);
  bool write(const std::string& bytes) { return write(bytes.data(), bytes.size()); }
  // Puts the written file in the target's place.
  bool commit();
  // Drops what was written; the target stays as it was.
  void cancel();

  bool isOpen() const { return fd_.valid(); }
  Step failedStep() const { return step_; }
  // errno of the failure.
  int error() const { return error_; }
  // The target after symbolic links, and the temporary file beside it (the
  // last name tried, when it could not be made).
  const std::string& target() const { return target_; }
  const std::string& temporary() const { return temporary_; }

 private:
  bool fail(Step step, int error);

  Descriptor fd_;
  std::string target_;
  std::string temporary_;
  bool created_ = false;  // the temporary file is ours and not yet renamed
  bool replacing_ = false;
  unsigned mode_ = 0;
  Step step_ = Step::None;
  int error_ = 0;
};

}  // namespace files
