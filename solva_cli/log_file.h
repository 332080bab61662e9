// The log file of solva_cli: one file, opened for appending while the
// arguments are parsed, that successful runs add one line each to.
#pragma once

#include <string>

namespace solva_cli {

class CLogFile {
 public:
  CLogFile() = default;
  CLogFile(const CLogFile&) = delete;
  CLogFile& operator=(const CLogFile&) = delete;
  virtual ~CLogFile();

  // Opens name for appending (created when missing, shared with other
  // processes). An empty name writes a red error line and returns false,
  // changing nothing. Otherwise returns true and marks the log open, also
  // when the file could not be opened or one was open already (the stream
  // is then failed and nothing reaches any file).
  bool LogfileOpen(const std::string& name);

  // Appends line with one write, so that lines of processes logging to the
  // same file at once never interleave. Nothing on a failed or closed stream.
  void Append(const std::string& line);

  // Closes the stream when it is open; a close that fails marks it failed.
  void Close();

  bool IsOpen() const { return m_isOpen; }
  bool Timestamp() const { return m_timestamp; }
  const std::string& FileName() const { return m_fileName; }
  const std::string& FilePath() const { return m_filePath; }

 private:
  std::string m_fileName;
  std::string m_filePath;
  int m_file = -1;  // the stream's descriptor, -1 when not open
  bool m_failed = false;
  bool m_isOpen = false;
  bool m_timestamp = true;
};

// The process's log file, closed at exit when still open.
extern CLogFile theLogFile;

}  // namespace solva_cli
