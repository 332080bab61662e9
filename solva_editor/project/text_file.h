// CTextFile: the file a project is saved to. What is written goes to a new
// file beside the target, which replaces the target only when Close finds
// every write complete; a file dropped without Close, or whose writes failed,
// leaves the target as it was.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/file/replaced_file.h"

class CTextFile {
 public:
  CTextFile();
  ~CTextFile();
  CTextFile(const CTextFile&) = delete;
  CTextFile& operator=(const CTextFile&) = delete;

  // 1 when the file at m_strFilePath is open for writing, else 0. With no path
  // set, m_bOpen is returned unchanged.
  int Open();
  // Writes bytes while the file is open; false when they could not be written.
  bool Write(const QByteArray& bytes);
  // Puts the written file in the target's place; false, with the target left
  // as it was, when anything failed. The file is closed afterwards either way.
  bool Close();
  // The system's reason for the last failure ("No space left on device").
  QString ErrorString() const { return m_strError; }

  int m_bOpen = 0;
  QString m_strFilePath;

 private:
  // Keeps the reason of the failure that just happened.
  void NoteFailure();

  files::ReplacedFile m_file;
  QString m_strError;
};
