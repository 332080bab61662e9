/*
 * Saves through files::ReplacedFile: Open starts the replacement file, Write adds to it and Close
 * commits it over the target, each failure keeping the system's reason for ErrorString.
 */
#include "solva_editor/project/text_file.h"

#include <QFile>
#include <cstring>

CTextFile::CTextFile() = default;

// An open file that was not closed is dropped by m_file: the target stays.
CTextFile::~CTextFile() { m_bOpen = 0; }

void CTextFile::NoteFailure() {
  // A failed NotRegular step gets a fixed text rather than the error number's text.
  m_strError = m_file.failedStep() == files::ReplacedFile::Step::NotRegular
                   ? QStringLiteral("Not a regular file")
                   : QString::fromLocal8Bit(std::strerror(m_file.error()));
}

int CTextFile::Open() {
  if (m_strFilePath.isEmpty()) return m_bOpen;
  m_bOpen = m_file.open(QFile::encodeName(m_strFilePath).toStdString()) ? 1 : 0;
  if (m_bOpen == 0) NoteFailure();
  return m_bOpen;
}

bool CTextFile::Write(const QByteArray& bytes) {
  if (m_bOpen != 1 || !m_file.isOpen()) return false;
  if (m_file.write(bytes.constData(), static_cast<std::size_t>(bytes.size()))) return true;
  NoteFailure();
  return false;
}

bool CTextFile::Close() {
  const bool wasOpen = m_bOpen == 1 && m_file.isOpen();
  // Cleared before the commit, so a second Close returns false without committing again.
  m_bOpen = 0;
  if (!wasOpen) return false;
  if (m_file.commit()) return true;
  NoteFailure();
  return false;
}
