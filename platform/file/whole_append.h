// A record added to a file that several programs append to, whole or not
// at all: a line cut short by a full disk or the file-size limit would leave
// the file ending in the middle of a line, and the next record glued to it.
#pragma once

#include <cstddef>

namespace files {

// Appends size bytes at data to the file open on fd for appending
// (O_APPEND). 0 when all of them reached the file, else the errno of the
// write that failed (a short write is followed by one for the rest, whose
// failure gives the reason: EFBIG past the file-size limit, ENOSPC on a full
// file system).
//
// A regular file is held with an exclusive flock from before the write to
// after any cut, and a write that fails part way is cut back (ftruncate) to
// the file's length before it, so no part of the bytes stays. Every program
// that appends through here takes the same lock, so neither its bytes nor
// its cut fall between another one's write and cut. A file whose length is
// not that length plus the bytes just written (a program that appends
// without the lock wrote meanwhile) is not cut: the bytes at its end may be
// that program's. A lock that cannot be taken leaves the append unlocked.
//
// Anything else (a FIFO, a device) cannot be cut. A write of at most
// PIPE_BUF bytes to a pipe is whole or fails (EAGAIN when a non-blocking
// pipe has no room for all of it); of a longer one, part can reach the
// reader before the rest fails.
int appendWhole(int fd, const void* data, std::size_t size);

}  // namespace files
