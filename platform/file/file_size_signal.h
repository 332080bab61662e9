// A process that writes files keeps running when a write would pass its
// file-size limit (ulimit -f, prlimit --fsize): by default the system ends
// it with SIGXFSZ, losing whatever it had not saved. With the signal
// ignored the write fails with EFBIG instead and takes the same path as any
// other failed write.
#pragma once

namespace files {

// Ignores SIGXFSZ for the whole process. Called once at the start of each
// program, before anything is written.
void ignoreFileSizeSignal();

}  // namespace files
