#include "solva_editor/app/version_info.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

class VersionInfo : public ::testing::Test {
 protected:
  QString FileWith(const QByteArray& content) {
    const QString path = dir.filePath(QStringLiteral("program%1").arg(++files));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
  }
  QTemporaryDir dir;
  int files = 0;
};

// Built at run time: a whole record written as one literal would give this
// test program a version of its own.
QByteArray Prefix() { return QByteArray("SOLVA_FILE_") + QByteArray("VERSION="); }

QByteArray Record(const char* version) { return Prefix() + version + QByteArray(1, '\0'); }

TEST_F(VersionInfo, FindsTheRecordAnywhereInTheFile) {
  CVersionInfo info;
  const QByteArray padding(5000, '\x7f');
  EXPECT_TRUE(info.Load(FileWith(padding + Record("1.0.2.0") + padding)));
  EXPECT_EQ(info.GetFileVersion(), QStringLiteral("1.0.2.0"));
  EXPECT_TRUE(info.Load(FileWith(Record("65535.0.12.7"))));
  EXPECT_EQ(info.GetFileVersion(), QStringLiteral("65535.0.12.7"));
}

TEST_F(VersionInfo, MalformedRecordsAreSkipped) {
  CVersionInfo info;
  // The prefix alone (as the reader's own copy stands in a program), then a
  // real record further on.
  EXPECT_TRUE(info.Load(FileWith(Prefix() + QByteArray("\0xx", 3) + Record("3.4.5.6"))));
  EXPECT_EQ(info.GetFileVersion(), QStringLiteral("3.4.5.6"));
  for (const char* bad : {"1.0.2", "1.0.2.0.1", "1.0.2.x", "65536.0.0.0", "1..2.0", ""}) {
    EXPECT_FALSE(info.Load(FileWith(Record(bad)))) << bad;
    EXPECT_EQ(info.GetFileVersion(), QStringLiteral("Unbekannt")) << bad;
  }
  EXPECT_FALSE(info.Load(FileWith(Prefix() + "1.0.2.0")));  // no end
}

TEST_F(VersionInfo, FileWithoutVersionGivesUnbekannt) {
  CVersionInfo info;
  EXPECT_FALSE(info.Load(FileWith(QByteArray("no version here"))));
  EXPECT_EQ(info.GetFileVersion(), QStringLiteral("Unbekannt"));
  EXPECT_FALSE(info.Load(FileWith(QByteArray())));
  EXPECT_FALSE(info.Load(dir.filePath(QStringLiteral("missing"))));
  EXPECT_EQ(info.GetFileVersion(), QStringLiteral("Unbekannt"));
  EXPECT_EQ(info.m_dwSize, 0u);
}

TEST_F(VersionInfo, ThisTestProgramCarriesNoVersion) {
  // It links the reader (and so the prefix) but not the record.
  CVersionInfo info;
  EXPECT_EQ(info.GetFileVersion(), QStringLiteral("Unbekannt"));
}

#ifdef SOLVA_EDITOR_PATH
TEST_F(VersionInfo, TheEditorProgramIsVersion1020) {
  CVersionInfo info;
  ASSERT_TRUE(info.Load(QStringLiteral(SOLVA_EDITOR_PATH)));
  EXPECT_EQ(info.GetFileVersion(), QStringLiteral("1.0.2.0"));
}
#endif

}  // namespace
