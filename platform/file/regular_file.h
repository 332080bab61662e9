// Opening a file whose path comes from outside, when it is a regular file:
// the open never waits (a FIFO without a writer, a device), and what is not
// a regular file is closed again at once, unread and unwritten.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

#include "platform/file/descriptor.h"

namespace files {

enum class OpenOutcome {
  Opened,      // fd holds the regular file
  Missing,     // there is nothing at the path (ENOENT)
  NotRegular,  // a folder, FIFO, socket or device node: closed again
  Failed,      // the open or the fstat failed; error holds errno
};

struct RegularFile {
  OpenOutcome outcome = OpenOutcome::Failed;
  int error = 0;
  Descriptor fd;
  struct stat info {};  // the open file's status, when it was opened
};

// Opens path with the open(2) flags given (O_RDONLY, O_WRONLY | O_CREAT ...)
// and mode for a file it creates. O_NONBLOCK, O_CLOEXEC and O_NOCTTY are
// added; O_NONBLOCK is taken off again once the file is known to be regular,
// so reads and writes behave as on any file.
RegularFile openRegularFile(const std::string& path, int flags, mode_t mode = 0666);

}  // namespace files
