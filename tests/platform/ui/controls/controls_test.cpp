/*
 * Tests the Windows-style controls laid over Qt widgets. Each fixture test shows a dialog built
 * from a template with a push button, a check box, a drop-down list and an edit field, finds a
 * control by its id, and drives its Qt widget by a click or a simulated key. It then checks what
 * the host recorded in commands: a user's action arrives as one WM_COMMAND, while state the
 * program sets is never announced. The last two tests build a static on a bare parent window and a
 * list that starts with items from the template.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/static_text.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

// Template ids: GetDlgItem finds each control by its id, and the id comes back in the low word of
// each recorded command's wParam.
constexpr int kButton = 1018;
constexpr int kCheck = 1006;
constexpr int kCombo = 1015;
constexpr int kEdit = 1001;

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.Create());
    host.GetWidget()->show();
  }
  // Going by its use, commands holds each command's wParam and lParam as a pair, in arrival order.
  uitest::RecordingDialog host{uitest::HostTemplate({
      ui::PushButton(kButton, QStringLiteral("OK"), 10, 10, 50, 14),
      ui::AutoCheckBox(kCheck, QStringLiteral("L CTRL"), 10, 30, 40, 10),
      ui::DropDownList(kCombo, 10, 45, 100, 60),
      ui::EditText(kEdit, 10, 65, 100, 12),
  })};
};

TEST_F(ControlsTest, ButtonClickReachesParentAsCommand) {
  CWnd* button = host.GetDlgItem(kButton);
  ASSERT_NE(button, nullptr);
  // The click goes through Qt's own button, and must reach the host as BN_CLICKED with the
  // button's own handle in lParam.
  static_cast<QPushButton*>(button->GetWidget())->click();
  ASSERT_EQ(host.commands.size(), 1u);
  EXPECT_EQ(host.commands[0].first, MAKEWPARAM(kButton, BN_CLICKED));
  EXPECT_EQ(LParamToHandle(host.commands[0].second), button->m_hWnd);
}

TEST_F(ControlsTest, DefaultPushButtonStyleIsALookOnly) {
  auto* button = static_cast<CButton*>(host.GetDlgItem(kButton));
  button->SetButtonStyle(BS_DEFPUSHBUTTON);
  EXPECT_EQ(button->GetButtonStyle(), BS_DEFPUSHBUTTON);
  EXPECT_TRUE(static_cast<QPushButton*>(button->GetWidget())->isDefault());
  button->SetButtonStyle(BS_PUSHBUTTON);
  EXPECT_FALSE(static_cast<QPushButton*>(button->GetWidget())->isDefault());
  EXPECT_TRUE(host.commands.empty());
}

TEST_F(ControlsTest, CheckBoxTogglesOnClickAndNotifies) {
  auto* box = static_cast<CButton*>(host.GetDlgItem(kCheck));
  // A check set by the program is not announced; only the click below adds a command.
  box->SetCheck(BST_CHECKED);
  EXPECT_EQ(box->GetCheck(), BST_CHECKED);
  EXPECT_TRUE(host.commands.empty());
  static_cast<QCheckBox*>(box->GetWidget())->click();
  EXPECT_EQ(box->GetCheck(), BST_UNCHECKED);
  ASSERT_EQ(host.commands.size(), 1u);
  EXPECT_EQ(host.commands[0].first, MAKEWPARAM(kCheck, BN_CLICKED));
}

TEST_F(ControlsTest, ComboSelectionChangeOnlyOnUserChoice) {
  auto* combo = static_cast<CComboBox*>(host.GetDlgItem(kCombo));
  EXPECT_EQ(combo->GetCurSel(), CB_ERR);
  EXPECT_EQ(combo->AddString(QStringLiteral("None")), 0);
  EXPECT_EQ(combo->AddString(QStringLiteral("Macro #0")), 1);
  EXPECT_EQ(combo->AddString(QStringLiteral("Macro #1")), 2);
  // The three items take indices 0, 1 and 2, and the selection stays CB_ERR until SetCurSel.
  EXPECT_EQ(combo->GetCurSel(), CB_ERR);  // adding selects nothing
  EXPECT_EQ(combo->SetCurSel(1), 1);
  EXPECT_EQ(combo->GetCurSel(), 1);
  EXPECT_TRUE(host.commands.empty());  // the program's choice is not announced

  // A user's Down key moves the selection from 1 to 2, and this is the one change that is
  // announced.
  uitest::TapKey(combo->GetWidget(), Qt::Key_Down, 108);
  EXPECT_EQ(combo->GetCurSel(), 2);
  ASSERT_EQ(host.commands.size(), 1u);
  EXPECT_EQ(host.commands[0].first, MAKEWPARAM(kCombo, CBN_SELCHANGE));

  QString text;
  // GetLBText returns the text's length: "Macro #1" has 8 characters.
  EXPECT_EQ(combo->GetLBText(2, text), 8);
  EXPECT_EQ(text, QStringLiteral("Macro #1"));
  // With three items, index 3 is past the end: both calls give CB_ERR, and the failed SetCurSel
  // leaves nothing selected.
  EXPECT_EQ(combo->GetLBText(3, text), CB_ERR);
  EXPECT_EQ(combo->SetCurSel(3), CB_ERR);
  EXPECT_EQ(combo->GetCurSel(), CB_ERR);
  EXPECT_EQ(combo->SetCurSel(0), 0);
  // SetCurSel(-1) returns CB_ERR yet clears the selection, and neither that nor ResetContent adds
  // a command.
  EXPECT_EQ(combo->SetCurSel(-1), CB_ERR);
  EXPECT_EQ(combo->GetCurSel(), CB_ERR);
  combo->ResetContent();
  EXPECT_EQ(combo->GetCount(), 0);
  EXPECT_EQ(host.commands.size(), 1u);
}

// An edit field whose handler keeps the letter x out and records every code.
class FilteringEdit : public CEdit {
 public:
  FilteringEdit() {
    // Every WM_CHAR is recorded first; for 'x' the handler returns 0 without calling Default, so
    // the field never gets the letter.
    MapMessage(WM_CHAR, [this](WPARAM c, LPARAM) {
      codes.push_back(static_cast<UINT>(c));
      return c == 'x' ? LRESULT{0} : Default();
    });
  }
  std::vector<UINT> codes;
};

TEST_F(ControlsTest, EditCharactersPassTheHandlerFirst) {
  FilteringEdit edit;
  ASSERT_TRUE(edit.SubclassDlgItem(kEdit, &host));
  QWidget* field = edit.GetWidget();
  auto* line = static_cast<QLineEdit*>(field);

  uitest::TypeText(field, QStringLiteral("axb"));
  EXPECT_EQ(edit.GetWindowText(), QStringLiteral("ab"));
  uitest::TapKey(field, Qt::Key_Backspace, 14, Qt::NoModifier, QStringLiteral("\b"));
  EXPECT_EQ(edit.GetWindowText(), QStringLiteral("a"));

  line->selectAll();
  uitest::TapControlKey(field, 'C');  // copy
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("a"));
  uitest::TapKey(field, Qt::Key_End, 107);  // no character: the field's own editing
  EXPECT_FALSE(line->hasSelectedText());
  uitest::TapControlKey(field, 'V');  // paste
  EXPECT_EQ(edit.GetWindowText(), QStringLiteral("aa"));
  line->setSelection(0, 1);
  uitest::TapControlKey(field, 'X');  // cut
  EXPECT_EQ(edit.GetWindowText(), QStringLiteral("a"));

  // Backspace and Ctrl+C, V and X arrive as the control codes 8, 3, 22 and 24; End makes no
  // character and so is absent.
  EXPECT_EQ(edit.codes, (std::vector<UINT>{'a', 'x', 'b', 8, 3, 22, 24}));
}

TEST_F(ControlsTest, EditSelection) {
  auto* edit = static_cast<CEdit*>(host.GetDlgItem(kEdit));
  edit->SetWindowText(QStringLiteral("0123"));
  edit->SetSel(1, 3);
  int start = -1;
  int end = -1;
  edit->GetSel(start, end);
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 3);
  // SetSel(-1, 0) leaves no selection, so start and end come back equal.
  edit->SetSel(-1, 0);
  edit->GetSel(start, end);
  EXPECT_EQ(start, end);
}

TEST(StaticControl, CreateWithTextAndAlignment) {
  CWnd parent;
  ASSERT_TRUE(parent.Create(QString(), 0, CRect(0, 0, 200, 100), nullptr));
  CStatic label;
  ASSERT_TRUE(label.Create(QStringLiteral("X:15"), WS_CHILD | WS_VISIBLE | SS_CENTER | SS_CENTERIMAGE,
                           CRect(45, 15, 105, 40), &parent, 0));
  EXPECT_EQ(label.GetWindowText(), QStringLiteral("X:15"));
  CRect r;
  label.GetClientRect(&r);
  // From CRect(45, 15, 105, 40), the client area is 105−45 = 60 by 40−15 = 25, and the widget sits
  // at 45, 15 in its parent.
  EXPECT_EQ(r, CRect(0, 0, 60, 25));
  EXPECT_EQ(label.GetWidget()->pos(), QPoint(45, 15));
}

}  // namespace

namespace {

TEST(ComboBoxTemplateItems, ListStartsWithItsItemsAndNoSelection) {
  constexpr int kLockList = 1003;
  uitest::RecordingDialog host(uitest::HostTemplate(
      {ui::DropDownList(kLockList, 10, 10, 80, 60, {QStringLiteral("Unlock"), QStringLiteral("Lock")})}));
  ASSERT_TRUE(host.Create());
  auto* combo = static_cast<CComboBox*>(host.GetDlgItem(kLockList));
  ASSERT_EQ(combo->GetCount(), 2);
  QString text;
  combo->GetLBText(0, text);
  EXPECT_EQ(text, QStringLiteral("Unlock"));
  combo->GetLBText(1, text);
  EXPECT_EQ(text, QStringLiteral("Lock"));
  EXPECT_EQ(combo->GetCurSel(), CB_ERR);
  // A string added later goes after the template's two items, at index 2.
  EXPECT_EQ(combo->AddString(QStringLiteral("More")), 2);  // appended after them
  EXPECT_TRUE(host.commands.empty());
}

}  // namespace
