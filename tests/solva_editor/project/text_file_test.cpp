/*
 * Tests CTextFile: Open uses m_strFilePath, Write calls do not touch the target, and Close puts
 * the written bytes in place of the old file. If the object is dropped without Close, or the write
 * fails, the old file keeps its content and no other file is left in the folder. The fixture gives
 * each test a fresh temporary folder.
 */
#include "solva_editor/project/text_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "tests/solva_editor/project/file_size_limit.h"
#include "tests/solva_editor/project/project_bytes.h"

namespace {

using edtest::ContentOf;

void WriteFile(const QString& path, const QByteArray& content) { ASSERT_TRUE(edtest::WriteFile(path, content)); }

class TextFile : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // dir is declared before path, so the folder exists when the path is formed from it.
  QString path = dir.filePath(QStringLiteral("project.solva"));
};

TEST_F(TextFile, ReplacesALongerFileWhole) {
  WriteFile(path, QByteArray(50000, 'x'));
  CTextFile file;
  file.m_strFilePath = path;
  ASSERT_EQ(file.Open(), 1);
  EXPECT_EQ(file.m_bOpen, 1);
  EXPECT_TRUE(file.Write("abc"));
  EXPECT_TRUE(file.Write("def"));
  EXPECT_EQ(ContentOf(path).size(), 50000);  // nothing replaced before Close
  EXPECT_TRUE(file.Close());
  EXPECT_EQ(file.m_bOpen, 0);
  EXPECT_EQ(ContentOf(path), QByteArray("abcdef"));
}

TEST_F(TextFile, WithoutAPathNothingOpens) {
  CTextFile file;
  EXPECT_EQ(file.Open(), 0);
  EXPECT_FALSE(file.Write("abc"));
}

TEST_F(TextFile, UnopenablePathGivesZero) {
  CTextFile file;
  file.m_strFilePath = dir.filePath(QStringLiteral("no/such/folder/x.solva"));
  EXPECT_EQ(file.Open(), 0);
  EXPECT_FALSE(file.ErrorString().isEmpty());
  // Close on a file that never opened returns false.
  EXPECT_FALSE(file.Close());
}

TEST_F(TextFile, DroppedWithoutCloseLeavesTheOldFile) {
  WriteFile(path, "old");
  {
    CTextFile file;
    file.m_strFilePath = path;
    ASSERT_EQ(file.Open(), 1);
    file.Write("new content");
  }
  EXPECT_EQ(ContentOf(path), QByteArray("old"));
  // Only the target remains in the folder, so no leftover file sits beside it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("project.solva")});
}

TEST_F(TextFile, FailedWriteLeavesTheOldFile) {
  WriteFile(path, "old");
  bool closed = true;
  QString failure;
  {
    // File writes are capped at 4096 bytes while this object lives, so the 40000-byte write fails
    // with EFBIG and Close has to report it.
    const edtest::FileSizeLimit fullDisk;
    ASSERT_TRUE(fullDisk.Active());
    CTextFile file;
    file.m_strFilePath = path;
    // If Open fails, closed stays true and the check below fails.
    if (file.Open() == 1) {
      file.Write(QByteArray(40000, 'n'));
      closed = file.Close();
      failure = file.ErrorString();
    }
  }
  EXPECT_FALSE(closed);
  // ErrorString gives the C library's message for EFBIG.
  EXPECT_EQ(failure, QString::fromLocal8Bit(std::strerror(EFBIG)));
  EXPECT_EQ(ContentOf(path), QByteArray("old"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("project.solva")});
}

}  // namespace
