// Reading a file whose path comes from outside (a command line, an
// environment variable) as a whole, safely: the open never waits (a FIFO
// without a writer, a device), only a regular file is read, and never more
// than a given bound.
#pragma once

#include <cstddef>
#include <string>

namespace files {

enum class ReadOutcome {
  Read,        // content holds the whole file
  Missing,     // there is nothing at the path (ENOENT)
  NotRegular,  // a folder, FIFO, socket or device node: not read
  TooLarge,    // more than the bound: not read, or read no further than it
  Failed,      // the open or a read failed; error holds errno
};

struct BoundedRead {
  ReadOutcome outcome = ReadOutcome::Failed;
  int error = 0;
  std::string content;
};

// Reads the regular file at path when it holds at most maxSize bytes.
BoundedRead readRegularFile(const std::string& path, std::size_t maxSize);

// Why a read that did not end in Read failed, for a message after the
// path: "is not a regular file", "is larger than 65536 bytes", the system's
// text of the error.
std::string readFailureText(const BoundedRead& read, std::size_t maxSize);

}  // namespace files
