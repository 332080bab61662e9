#include "solva_editor/app/about_dlg.h"

#include <gtest/gtest.h>

#include "solva_editor/app/command_ids.h"

namespace {

TEST(AboutBox, ShowsTheVersionOfTheRunningProgram) {
  // This test program carries no version, as a program file without one.
  CAboutDlg about;
  ASSERT_TRUE(about.Create());
  EXPECT_EQ(about.GetWindowText(), QStringLiteral("Info about solva_editor"));
  ASSERT_NE(about.GetDlgItem(IDC_VERSION_TEXT), nullptr);
  EXPECT_EQ(about.GetDlgItem(IDC_VERSION_TEXT)->GetWindowText(), QStringLiteral("Version: Unbekannt"));
  ASSERT_NE(about.GetDlgItem(IDOK), nullptr);
  EXPECT_EQ(about.GetDlgItem(IDOK)->GetWindowText(), QStringLiteral("OK"));
  about.DestroyWindow();
}

}  // namespace
