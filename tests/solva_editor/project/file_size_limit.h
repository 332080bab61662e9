// While it lives, the process may write files of at most 4 KiB (or the
// bytes given): a larger write fails with EFBIG, as on a full disk. Root is
// held to it too.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace edtest {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes = 4096) {
    m_ok = getrlimit(RLIMIT_FSIZE, &m_saved) == 0;
    m_previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = m_saved;
    small.rlim_cur = bytes;
    m_ok = m_ok && setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_previous);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool Active() const { return m_ok; }

 private:
  rlimit m_saved{};
  void (*m_previous)(int) = SIG_DFL;
  bool m_ok = false;
};

}  // namespace edtest
