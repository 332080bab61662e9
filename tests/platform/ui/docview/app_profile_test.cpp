/*
 * Tests CWinApp's stored settings, its recent file list, and the resource string table.
 * ProfileTest points QSettings' user scope, in both native and ini format, at a temporary folder,
 * and sets the application title that names the settings file. Each round trip writes with one
 * CWinApp and reads with a new one, so the values come back from storage, not from the first
 * object.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/ui/docview/string_table.h"
#include "platform/ui/docview/win_app.h"
#include "platform/ui/win32/afx_ids.h"

namespace {

const QString kRegistryKey = QStringLiteral("Vom lokalen Anwendungs-Assistenten generierte Anwendungen");

// Settings go to a temporary place for the test, never to the user's.
class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Both formats are redirected: with a registry key the file below is a .conf, and without one
    // it is an .ini.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    // Strings left by other tests are cleared, so the title is the only string set.
    ui::ClearResourceStrings();
    ui::SetResourceString(AFX_IDS_APP_TITLE, QStringLiteral("solva_editor"));
  }
  QTemporaryDir dir;
};

TEST_F(ProfileTest, ValuesRoundTripUnderTheRegistryKeyAndTheApplicationTitle) {
  {
    CWinApp app;
    app.SetRegistryKey(kRegistryKey);
    EXPECT_EQ(app.GetAppName(), QStringLiteral("solva_editor"));
    // Nothing has been written yet, so the defaults come back.
    EXPECT_EQ(app.GetProfileInt(QStringLiteral("Settings"), QStringLiteral("Count"), 17), 17u);
    EXPECT_EQ(app.GetProfileString(QStringLiteral("Settings"), QStringLiteral("Name"), QStringLiteral("none")),
              QStringLiteral("none"));
    EXPECT_TRUE(app.WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("Count"), 7));
    EXPECT_TRUE(app.WriteProfileString(QStringLiteral("Settings"), QStringLiteral("Name"), QStringLiteral("Wert ä")));
    // The bytes hold a zero and 0xff, so the round trip shows binary data is kept whole.
    EXPECT_TRUE(app.WriteProfileBinary(QStringLiteral("Workspace"), QStringLiteral("Placement"),
                                       QByteArray("\x01\x00\xff", 3)));
  }
  // The file stands where the registry key and the application's title say.
  EXPECT_TRUE(QFileInfo::exists(dir.path() + QLatin1Char('/') + kRegistryKey + QStringLiteral("/solva_editor.conf")));

  CWinApp later;
  later.SetRegistryKey(kRegistryKey);
  EXPECT_EQ(later.GetProfileInt(QStringLiteral("Settings"), QStringLiteral("Count"), 17), 7u);
  EXPECT_EQ(later.GetProfileString(QStringLiteral("Settings"), QStringLiteral("Name")), QStringLiteral("Wert ä"));
  QByteArray data;
  EXPECT_TRUE(later.GetProfileBinary(QStringLiteral("Workspace"), QStringLiteral("Placement"), data));
  EXPECT_EQ(data, QByteArray("\x01\x00\xff", 3));
  EXPECT_FALSE(later.GetProfileBinary(QStringLiteral("Workspace"), QStringLiteral("Missing"), data));
  // A text where a number is wanted gives the default.
  EXPECT_EQ(later.GetProfileInt(QStringLiteral("Settings"), QStringLiteral("Name"), 3), 3u);
  EXPECT_TRUE(later.DeleteProfileEntry(QStringLiteral("Settings"), QStringLiteral("Count")));
  EXPECT_EQ(later.GetProfileInt(QStringLiteral("Settings"), QStringLiteral("Count"), 17), 17u);
}

TEST_F(ProfileTest, WithoutRegistryKeyAnIniFileNamedAfterTheApplication) {
  CWinApp app(QStringLiteral("plain"));
  EXPECT_TRUE(app.WriteProfileInt(QStringLiteral("S"), QStringLiteral("E"), 5));
  // Without a registry key, the name given to the constructor names both the folder and the .ini
  // file.
  EXPECT_TRUE(QFileInfo::exists(dir.path() + QStringLiteral("/plain/plain.ini")));
  EXPECT_EQ(app.GetProfileInt(QStringLiteral("S"), QStringLiteral("E"), 0), 5u);
}

TEST_F(ProfileTest, RecentFileListKeepsTheNewestEntriesAcrossRuns) {
  const QString a = dir.filePath(QStringLiteral("a.solva"));
  const QString b = dir.filePath(QStringLiteral("b.solva"));
  const QString c = dir.filePath(QStringLiteral("c.solva"));
  {
    CWinApp app;
    app.SetRegistryKey(kRegistryKey);
    // The list holds at most 2 entries. Adding a, b, a, c gives [a], then [b, a], then [a, b] (a
    // moved up, not doubled), then [c, a] with b dropped.
    app.LoadStdProfileSettings(2);
    app.AddToRecentFileList(a);
    app.AddToRecentFileList(b);
    app.AddToRecentFileList(a);
    app.AddToRecentFileList(c);
    EXPECT_EQ(app.GetRecentFileList(), (QStringList{c, a}));
    // ExitInstance stores the list. The next application reads it with room for 4 and still finds
    // just these two.
    app.ExitInstance();
  }
  CWinApp next;
  next.SetRegistryKey(kRegistryKey);
  next.LoadStdProfileSettings(4);
  EXPECT_EQ(next.GetRecentFileList(), (QStringList{c, a}));
  // The list is stored under "Recent File List", with File1 holding the newest entry.
  EXPECT_EQ(next.GetProfileString(QStringLiteral("Recent File List"), QStringLiteral("File1")), c);
}

TEST(StringTable, StringsByIdAndTheirParts) {
  ui::ClearResourceStrings();
  // The '\n' splits the text into parts: part 0 is empty, part 1 is "New project", and part 2,
  // past the end, is empty too.
  ui::SetResourceStrings({{32772, QStringLiteral("\nNew project")}, {57345, QStringLiteral("Bereit")}});
  QString text;
  EXPECT_TRUE(LoadString(text, 57345));
  EXPECT_EQ(text, QStringLiteral("Bereit"));
  EXPECT_TRUE(LoadString(text, 32772));
  EXPECT_EQ(ui::ExtractSubString(text, 0), QString());
  EXPECT_EQ(ui::ExtractSubString(text, 1), QStringLiteral("New project"));
  EXPECT_EQ(ui::ExtractSubString(text, 2), QString());
  // An unknown id gives FALSE and empties the text.
  EXPECT_FALSE(LoadString(text, 1));
  EXPECT_TRUE(text.isEmpty());
}

}  // namespace
