/*
 * Binds a CListBox to a list box made from a dialog template. It checks that lines keep the order
 * they were added in and that selection set by the program is never sent to the host as a command.
 * A Down key from the user moves the selection and sends one LBN_SELCHANGE command, while a box
 * created without a notify style sends none.
 */
#include "platform/ui/controls/list_box.h"

#include <gtest/gtest.h>

#include <QListWidget>

#include "tests/platform/ui/ui_test_support.h"

namespace {

constexpr int kList = 1004;
constexpr unsigned kEvdevDown = 108;

TEST(ListBox, LinesInTheOrderAddedAndSelectionOnlyByTheUserAnnounced) {
  uitest::RecordingDialog host(uitest::HostTemplate({ui::ListBox(kList, 7, 7, 255, 99)}, 269, 143));
  ASSERT_TRUE(host.Create());
  host.GetWidget()->show();
  CListBox list;
  ASSERT_TRUE(list.SubclassDlgItem(kList, &host));

  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.GetCurSel(), LB_ERR);
  EXPECT_EQ(list.AddString(QStringLiteral("Lock Status: Unlocked")), 0);
  EXPECT_EQ(list.AddString(QStringLiteral("Erase count: 261")), 1);
  EXPECT_EQ(list.AddString(QStringLiteral("A first line")), 2);  // not sorted
  EXPECT_EQ(list.GetCount(), 3);
  QString text;
  // GetText returns the line's length, 16 for "Erase count: 261", and LB_ERR for index 3 of three
  // lines.
  EXPECT_EQ(list.GetText(1, text), 16);
  EXPECT_EQ(text, QStringLiteral("Erase count: 261"));
  EXPECT_EQ(list.GetText(3, text), LB_ERR);
  EXPECT_EQ(list.GetCurSel(), LB_ERR);  // adding selects nothing

  EXPECT_EQ(list.SetCurSel(0), 0);
  EXPECT_EQ(list.GetCurSel(), 0);
  EXPECT_TRUE(host.commands.empty());
  uitest::TapKey(list.GetWidget(), Qt::Key_Down, kEvdevDown);
  EXPECT_EQ(list.GetCurSel(), 1);
  ASSERT_EQ(host.commands.size(), 1u);
  EXPECT_EQ(host.commands[0].first, MAKEWPARAM(kList, LBN_SELCHANGE));

  // An index past the end fails and also clears the selection.
  EXPECT_EQ(list.SetCurSel(7), LB_ERR);
  EXPECT_EQ(list.GetCurSel(), LB_ERR);
  list.ResetContent();
  EXPECT_EQ(list.GetCount(), 0);
  // Emptying the box sends no command.
  EXPECT_EQ(host.commands.size(), 1u);
}

TEST(ListBox, CreatedWithoutNotifyTellsNothing) {
  uitest::RecordingDialog host(uitest::HostTemplate());
  ASSERT_TRUE(host.Create());
  CListBox list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 100, 60), &host, 5));
  list.AddString(QStringLiteral("a"));
  list.AddString(QStringLiteral("b"));
  list.SetCurSel(0);
  uitest::TapKey(list.GetWidget(), Qt::Key_Down, kEvdevDown);
  EXPECT_EQ(list.GetCurSel(), 1);
  EXPECT_TRUE(host.commands.empty());
}

}  // namespace
