#include "chip/debug_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>

#include "platform/file/descriptor.h"
#include "platform/file/escaped_text.h"
#include "platform/file/unsignalled_write.h"

namespace chip {
namespace {

// Where lines go when no capture is installed: nowhere, stderr, or a file
// or FIFO opened for appending (one write per line, so lines never
// interleave).
//
// The open never waits: a FIFO that no one reads, a device or anything else
// that cannot take the lines is refused with one line on stderr, and the
// program goes on without its debugger output.
class EnvironmentSink {
 public:
  EnvironmentSink() {
    const char* target = std::getenv("SOLVA_DEBUG_OUTPUT");
    if (target == nullptr || *target == '\0') return;
    if (std::string(target) == "-") {
      fd_ = STDERR_FILENO;
      return;
    }
    std::string reason;
    file_ = open(target, reason);
    if (!file_) {
      const std::string line = "solva: debug output " + files::escapedText(target) + ": " + reason +
                               "; its lines are discarded\n";
      static_cast<void>(::write(STDERR_FILENO, line.data(), line.size()));
      return;
    }
    fd_ = file_.get();
  }

  void write(const std::string& line) const {
    if (fd_ < 0) return;
    // A line that does not fit (a FIFO whose reader stopped reading) is
    // dropped, not waited for.
    static_cast<void>(files::writeAllWithoutBrokenPipeSignal(fd_, line.data(), line.size()));
  }

 private:
  // A regular file (created when missing) or a FIFO that has a reader. A
  // FIFO's descriptor stays non-blocking, so a reader that stops reading
  // loses lines rather than stopping the program.
  static files::Descriptor open(const char* target, std::string& reason) {
    files::Descriptor fd(
        ::open(target, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600));
    if (!fd) {
      // A FIFO without a reader refuses a non-blocking open with ENXIO.
      reason = errno == ENXIO ? "no program reads this FIFO" : std::strerror(errno);
      return {};
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
      reason = std::strerror(errno);
      return {};
    }
    if (S_ISFIFO(info.st_mode)) return fd;
    if (!S_ISREG(info.st_mode)) {
      reason = "not a regular file or FIFO";
      return {};
    }
    const int status = ::fcntl(fd.get(), F_GETFL);
    if (status < 0 || ::fcntl(fd.get(), F_SETFL, status & ~O_NONBLOCK) != 0) {
      reason = std::strerror(errno);
      return {};
    }
    return fd;
  }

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
