/*
 * Installs SIG_IGN for SIGXFSZ with an empty mask, discarding the previous action.
 */
#include "platform/file/file_size_signal.h"

#include <csignal>

namespace files {

void ignoreFileSizeSignal() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace files
