/*
 * Checks that CTextFile replaces a file whole and only on a successful Close: Open returns 1 once
 * m_strFilePath is set, Write calls leave the file on disk unchanged, and Close puts exactly the
 * written bytes in place. Other cases cover no path, an unopenable path, an object dropped without
 * Close, and a write that fails on file size. Where checked, the old content survives and no other
 * file is left in the directory.
 */
#include "solva_editor/text_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

namespace {

// An absent file reads as "<missing>", so it never matches an expected empty content.
QByteArray ContentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
}

class TextFile : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // Each test gets a fresh directory, so its file listing shows any leftover temporary file.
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
  // Only the target is listed, so nothing written before the drop survives as a separate file.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("project.solva")});
}

TEST_F(TextFile, FailedWriteLeavesTheOldFile) {
  WriteFile(path, "old");
  // The process may write files of at most 4 KiB for a moment: the larger
  // write fails with EFBIG, as on a full disk.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // With SIGXFSZ ignored, passing the size limit makes write fail with EFBIG instead of ending the
  // test process.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool closed = true;
  {
    CTextFile file;
    file.m_strFilePath = path;
    // If Open fails under the limit, closed stays true and the check below fails.
    if (file.Open() == 1) {
      file.Write(QByteArray(40000, 'n'));
      closed = file.Close();
    }
  }
  // The limit and handler are restored before any expectation, so a failing check cannot leave
  // them in force for later tests.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(closed);
  EXPECT_EQ(ContentOf(path), QByteArray("old"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("project.solva")});
}

}  // namespace
