// Writing a file whole before it takes the place of the file at a path: the
// bytes go to a temporary file of this write's own beside the target, which
// is renamed over the target only when every write, the flush to the disk
// and the close succeeded; the folder is flushed after the rename. A reader
// sees the old file or the new one whole, also after a crash; a write that
// fails, or is never committed, leaves the old file as it was and removes
// the temporary file. Every failure keeps the system's reason (errno).
//
// The temporary file is readable by its owner alone until it takes the
// target's permission bits just before the rename, so a file that only its
// owner may read is never shown to others while it is replaced.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

#include "platform/file/descriptor.h"

namespace files {

// The path after symbolic links; the path itself when it cannot be resolved
// (nothing is there yet). A link that names nothing yet resolves to the
// path it names, so a file written there is made where the link points.
std::string resolvedPath(const std::string& path);

// The steps of a commit that tests reach: they hold a write just before the
// rename to look at the temporary file, count the flushes, or make the
// flush or the close fail.
class ReplaceSeam {
 public:
  virtual ~ReplaceSeam() = default;
  // Flushes an open file or folder to the disk (fsync): 0, or the errno of
  // the failed flush.
  virtual int sync(int fd);
  // Closes the written file: 0, or the errno of a failed close.
  virtual int close(Descriptor& fd);
  // After the close, just before the temporary file is renamed.
  virtual void beforeRename(const std::string& temporary);
};

// The seam every commit uses; nullptr puts the plain one back.
void setReplaceSeam(ReplaceSeam* seam);

class ReplacedFile {
 public:
  // Where a write failed.
  enum class Step {
    None,         // nothing failed
    Examine,      // the target could not be examined (stat)
    NotRegular,   // the target is a folder, FIFO or device node: never replaced
    NotWritable,  // the target may not be written by this process (its open for writing failed)
    Create,       // the temporary file could not be made
    Write,        // a write, setting the permission bits, or the close failed
    Replace,      // the rename over the target failed
  };

  ReplacedFile() = default;
  ~ReplacedFile() { cancel(); }
  ReplacedFile(const ReplacedFile&) = delete;
  ReplacedFile& operator=(const ReplacedFile&) = delete;

  // Makes the temporary file for the target at path. A symbolic link stays
  // and its target is replaced (or made, when the link names nothing yet);
  // a new file gets the bits 0666 less the umask, a replaced one keeps its
  // permission bits. A target that this process could not open for writing
  // is refused: replacing it must not be a way around its permissions.
  bool open(const std::string& path);
  // Appends bytes; false (and every later call fails) when they could not
  // all be written.
  bool write(const char* data, std::size_t size);
  bool write(const std::string& bytes) { return write(bytes.data(), bytes.size()); }
  // Flushes the written file to the disk, closes it and puts it in the
  // target's place, then flushes the folder so the new name lasts.
  bool commit();
  // Drops what was written; the target stays as it was.
  void cancel();

  bool isOpen() const { return fd_.valid(); }
  Step failedStep() const { return step_; }
  // errno of the failure.
  int error() const { return error_; }
  // The target after symbolic links, and the temporary file beside it (the
  // last name tried, when it could not be made). The temporary name is never
  // longer than the longest name a folder may hold.
  const std::string& target() const { return target_; }
  const std::string& temporary() const { return temporary_; }

 private:
  bool fail(Step step, int error);

  Descriptor fd_;
  std::string target_;
  std::string temporary_;
  bool created_ = false;    // the temporary file is ours and not yet renamed
  unsigned mode_ = 0;       // the permission bits the new file gets
  bool replacing_ = false;  // the target exists: its owner and group are kept
  uid_t owner_ = 0;
  gid_t group_ = 0;
  Step step_ = Step::None;
  int error_ = 0;
};

}  // namespace files
