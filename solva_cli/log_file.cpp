/*
 * Keeps one append-only descriptor for the log and records why it stopped working. LogfileOpen
 * stores the name and replaces any earlier descriptor. Append writes through it until a write
 * fails, and from then until the next LogfileOpen every Append is refused. The two report
 * functions turn that state into lines on standard error.
 */
#include "solva_cli/log_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/file/escaped_text.h"
#include "platform/file/whole_append.h"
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
  // A failed close sets m_failed here, but the assignments below reset it, so only the new open
  // decides the state.
  Close();
  m_file = files::Descriptor(
      ::open(m_filePath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666));
  m_openError = m_file ? 0 : errno;
  m_failed = !m_file;
  m_writeError = 0;
  m_isOpen = true;
  return true;
}

bool CLogFile::Append(const std::string& line, const std::function<void()>& waiting) {
  if (!m_file || m_failed) return false;
  const int error = files::appendWhole(m_file.get(), line.data(), line.size(), waiting);
  if (error == 0) return true;
  m_writeError = error;
  m_failed = true;
  return false;
}

void CLogFile::Close() {
  if (m_file && !m_file.close()) m_failed = true;
}

void ReportUnusableLog(const CLogFile& log) {
  // Silent when no open was tried or the last open succeeded.
  if (!log.IsOpen() || log.OpenError() == 0) return;
  PrintStandardError("solva_cli: cannot open the log file " + files::escapedText(log.FilePath()) + ": " +
                     std::strerror(log.OpenError()) + "; no record will be written");
}

void ReportLockedLog(const CLogFile& log) {
  PrintStandardError("solva_cli: the log file " + files::escapedText(log.FilePath()) +
                     " is locked by another program; waiting until it is free");
}

}  // namespace solva_cli
