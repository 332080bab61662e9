#include "solva_cli/log_file.h"

#include <fcntl.h>
#include <unistd.h>

#include "solva_cli/console_lines.h"

namespace solva_cli {

CLogFile theLogFile;

CLogFile::~CLogFile() { Close(); }

bool CLogFile::LogfileOpen(const std::string& name) {
  if (name.empty()) {
    PrintLine("\x1b[0;31mError: LogfileOpen - No filename specified.\x1b[0m");
    return false;
  }
  m_fileName = name;
  m_filePath = name;
  if (m_file >= 0) {
    m_failed = true;
  } else {
    // A successful open clears an earlier failure, as a file stream's does.
    m_file = ::open(m_filePath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    m_failed = m_file < 0;
  }
  m_isOpen = true;
  return true;
}

void CLogFile::Append(const std::string& line) {
  if (m_file < 0 || m_failed) return;
  const ssize_t written = ::write(m_file, line.data(), line.size());
  if (written != static_cast<ssize_t>(line.size())) m_failed = true;
}

void CLogFile::Close() {
  if (m_file < 0) return;
  if (::close(m_file) != 0) m_failed = true;
  m_file = -1;
}

}  // namespace solva_cli
