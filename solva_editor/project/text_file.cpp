#include "solva_editor/project/text_file.h"

#include <QSaveFile>

CTextFile::CTextFile() = default;

CTextFile::~CTextFile() {
  if (m_file) m_file->cancelWriting();
  m_bOpen = 0;
}

int CTextFile::Open() {
  if (m_strFilePath.isEmpty()) return m_bOpen;
  m_file = std::make_unique<QSaveFile>(m_strFilePath);
  m_bWriteFailed = false;
  if (m_file->open(QIODevice::WriteOnly)) {
    m_bOpen = 1;
  } else {
    m_strError = m_file->errorString();
    m_file.reset();
    m_bOpen = 0;
  }
  return m_bOpen;
}

bool CTextFile::Write(const QByteArray& bytes) {
  if (m_bOpen != 1 || !m_file) return false;
  if (m_file->write(bytes) == bytes.size()) return true;
  // A short write need not leave an error in the file object: remember it, so
  // Close drops what was written.
  m_bWriteFailed = true;
  m_strError = m_file->errorString();
  return false;
}

bool CTextFile::Close() {
  if (!m_file) return false;
  if (m_bWriteFailed) m_file->cancelWriting();
  const bool committed = m_file->commit() && !m_bWriteFailed;
  if (!committed && !m_bWriteFailed) m_strError = m_file->errorString();
  m_file.reset();
  m_bOpen = 0;
  return committed;
}
