// The log file of solva_cli: one file, opened for appending while the
// arguments are parsed, that successful runs add one line each to.
#pragma once

#include <functional>
#include <string>

#include "platform/file/descriptor.h"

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
  // when the file could not be opened (the stream is then failed, nothing
  // reaches any file and OpenError tells why). A stream opened by an
  // earlier call is closed first: the last name given names the log.
  //
  // The open never waits: a FIFO that no process reads is a file that
  // cannot be opened, and writes to the stream never block either.
  bool LogfileOpen(const std::string& name);

  // Appends line with one write, so that lines of processes logging to the
  // same file at once never interleave, and whole or not at all: a write
  // that fails part way (a full disk, the file-size limit) is cut back off a
  // regular file (files::appendWhole). True when the whole line reached the
  // file; false on a failed or closed stream and when the write fails
  // (WriteError then tells why). A FIFO cannot be cut: a line of at most
  // PIPE_BUF bytes reaches its reader whole or not at all.
  //
  // A regular file that another program holds locked is waited for without a
  // bound; `waiting` is called once when the wait has lasted a second
  // (files::kLockNoticeDelay).
  bool Append(const std::string& line, const std::function<void()>& waiting = {});

  // Closes the stream when it is open; a close that fails marks it failed.
  void Close();

  bool IsOpen() const { return m_isOpen; }
  bool Timestamp() const { return m_timestamp; }
  const std::string& FileName() const { return m_fileName; }
  const std::string& FilePath() const { return m_filePath; }
  // The errno of the last open that failed, 0 after a successful one.
  int OpenError() const { return m_openError; }
  // The errno of the last write that failed, 0 while none did.
  int WriteError() const { return m_writeError; }

 private:
  std::string m_fileName;
  std::string m_filePath;
  files::Descriptor m_file;  // the stream's descriptor, none when not open
  bool m_failed = false;
  bool m_isOpen = false;
  bool m_timestamp = true;
  int m_openError = 0;
  int m_writeError = 0;
};

// The process's log file, closed at exit when still open.
extern CLogFile theLogFile;

// Tells on standard error, in one line naming the file, that the log named
// with "-l" could not be opened, so that the records it should get are not
// lost without a word. Nothing when it was opened.
void ReportUnusableLog(const CLogFile& log);

// Tells on standard error, in one line naming the file, that another
// program holds the log locked and the run waits until it is free, so that
// a run that does not end says why.
void ReportLockedLog(const CLogFile& log);

}  // namespace solva_cli
