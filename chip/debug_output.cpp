#include "chip/debug_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <utility>

#include "platform/file/descriptor.h"

namespace chip {
namespace {

// Where lines go when no capture is installed: nowhere, stderr, or a file
// opened for appending (one write per line, so lines never interleave).
class EnvironmentSink {
 public:
  EnvironmentSink() {
    const char* target = std::getenv("SOLVA_DEBUG_OUTPUT");
    if (target == nullptr || *target == '\0') return;
    if (std::string(target) == "-") {
      fd_ = STDERR_FILENO;
      return;
    }
    file_ = files::Descriptor(::open(target, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
    fd_ = file_.get();
  }

  void write(const std::string& line) const {
    if (fd_ < 0) return;
    const char* data = line.data();
    std::size_t left = line.size();
    while (left > 0) {
      const ssize_t n = ::write(fd_, data, left);
      if (n <= 0) return;
      data += n;
      left -= static_cast<std::size_t>(n);
    }
  }

 private:
  files::Descriptor file_;  // the file named, closed at exit; stderr is not ours
  int fd_ = -1;
};

std::mutex& sinkMutex() {
  static std::mutex mutex;
  return mutex;
}

DebugSink& capture() {
  static DebugSink sink;
  return sink;
}

const EnvironmentSink& environmentSink() {
  static const EnvironmentSink sink;
  return sink;
}

}  // namespace

void debug_output(const std::string& line) {
  std::lock_guard<std::mutex> lock(sinkMutex());
  if (capture()) {
    capture()(line);
    return;
  }
  environmentSink().write(line);
}

DebugSink set_debug_sink(DebugSink sink) {
  std::lock_guard<std::mutex> lock(sinkMutex());
  return std::exchange(capture(), std::move(sink));
}

}  // namespace chip
