/*
 * Sends synthetic key events to a dialog made from a template and checks both the Windows messages
 * its PreTranslateMessage records and what the dialog manager does with them. With passToBase
 * true, the base handling moves the focus over enabled tab stops on Tab, turns Enter into OK or a
 * press of the focused button, and turns Esc into Cancel. With it false, those keys reach only the
 * control. The last test follows one key-up from a page's field through the page, its popup and
 * the owner.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/dialogs/dialog.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

constexpr int kEdit = 1001;
constexpr int kOther = 1003;
constexpr int kDisabled = 1004;
constexpr int kList = 1015;

// Evdev codes given with each synthetic key; the first test sees the Right Ctrl one reported as
// scan code 0x1D with the extended flag.
constexpr unsigned kEvdevTab = 15;
constexpr unsigned kEvdevEnter = 28;
constexpr unsigned kEvdevEsc = 1;
constexpr unsigned kEvdevSpace = 57;
constexpr unsigned kEvdevA = 30;
constexpr unsigned kEvdevRightCtrl = 97;

// Item order is tab order: Tab runs edit, Other, list, OK, then back to the edit.
ui::DialogTemplate KeysTemplate() {
  return uitest::HostTemplate({
      ui::EditText(kEdit, 10, 10, 80, 12),
      ui::LeftText(0xFFFF, QStringLiteral("label"), 10, 25, 80, 8),
      ui::PushButton(kDisabled, QStringLiteral("Off"), 10, 35, 50, 14, WS_DISABLED),
      ui::PushButton(kOther, QStringLiteral("Other"), 10, 50, 50, 14),
      ui::DropDownList(kList, 10, 65, 80, 40),
      ui::PushButton(IDOK, QStringLiteral("OK"), 100, 80, 50, 14),
  });
}

class DialogKeysTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(shown.created); }
  QWidget* Item(int id) { return shown.Item(id); }
  QWidget* Focused() { return shown.Focused(); }
  // Shift turns the key into Key_Backtab, the key Qt reports for Shift+Tab.
  void Tab(QWidget* at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    uitest::TapKey(at, mods & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab, kEvdevTab, mods, "\t");
  }

  uitest::ShownDialog shown{KeysTemplate()};
  // Refers into shown, which is declared first and so is built before it.
  uitest::RecordingDialog& dialog = shown.dialog;
};

TEST_F(DialogKeysTest, KeyMessagesCarryScanCodesAndExtendedFlag) {
  dialog.passToBase = false;
  uitest::TapKey(Item(kEdit), Qt::Key_Control, kEvdevRightCtrl, Qt::ControlModifier);
  ASSERT_EQ(dialog.pretranslated.size(), 2u);
  const MSG& down = dialog.pretranslated[0];
  const MSG& up = dialog.pretranslated[1];
  EXPECT_EQ(down.message, WM_KEYDOWN);
  EXPECT_EQ(down.hwnd, dialog.GetDlgItem(kEdit)->m_hWnd);  // the focused control
  EXPECT_EQ(down.wParam, VK_CONTROL);
  // Bits 16 to 23 hold the scan code and bit 24 the extended flag; bit 31 clear marks a press.
  EXPECT_EQ((down.lParam >> 16) & 0xFF, 0x1D);
  EXPECT_TRUE(down.lParam & (LPARAM{1} << 24));
  EXPECT_FALSE(down.lParam & (LPARAM{1} << 31));
  EXPECT_EQ(up.message, WM_KEYUP);
  // Twelve bits keep the extended flag with the scan code, 0x100 | 0x1D giving 0x11D; bits 30 and
  // 31 mark a key that was down and is now up.
  EXPECT_EQ((up.lParam >> 16) & 0x0FFF, 0x11D);
  EXPECT_TRUE(up.lParam & (LPARAM{1} << 31));
  EXPECT_TRUE(up.lParam & (LPARAM{1} << 30));
}

TEST_F(DialogKeysTest, AltCombinationsAreSystemKeys) {
  dialog.passToBase = false;
  uitest::TapKey(Item(kEdit), Qt::Key_A, kEvdevA, Qt::AltModifier, "a");
  ASSERT_EQ(dialog.pretranslated.size(), 2u);
  EXPECT_EQ(dialog.pretranslated[0].message, WM_SYSKEYDOWN);
  // Bit 29 is set while Alt is held.
  EXPECT_TRUE(dialog.pretranslated[0].lParam & (LPARAM{1} << 29));
  EXPECT_EQ(dialog.pretranslated[1].message, WM_SYSKEYUP);
  EXPECT_EQ(dialog.GetDlgItem(kEdit)->GetWindowText(), QString());  // no character
}

TEST_F(DialogKeysTest, CharactersFollowTheKeyDownThroughPretranslation) {
  uitest::TapKey(Item(kEdit), Qt::Key_A, kEvdevA, Qt::NoModifier, "a");
  // With the base handling on, the character comes as its own WM_CHAR between key-down and key-up,
  // and it reaches the field.
  ASSERT_EQ(dialog.pretranslated.size(), 3u);
  EXPECT_EQ(dialog.pretranslated[0].message, WM_KEYDOWN);
  EXPECT_EQ(dialog.pretranslated[1].message, WM_CHAR);
  EXPECT_EQ(dialog.pretranslated[1].wParam, static_cast<WPARAM>('a'));
  EXPECT_EQ(dialog.pretranslated[2].message, WM_KEYUP);
  EXPECT_EQ(dialog.GetDlgItem(kEdit)->GetWindowText(), QStringLiteral("a"));
}

TEST_F(DialogKeysTest, TabMovesThroughEnabledTabStopsAndWraps) {
  Item(kEdit)->setFocus();
  Tab(Item(kEdit));
  EXPECT_EQ(Focused(), Item(kOther));  // the label and the disabled button are skipped
  Tab(Item(kOther));
  EXPECT_EQ(Focused(), Item(kList));
  Tab(Item(kList));
  EXPECT_EQ(Focused(), Item(IDOK));
  Tab(Item(IDOK));
  EXPECT_EQ(Focused(), Item(kEdit));
  Tab(Item(kEdit), Qt::ShiftModifier);
  EXPECT_EQ(Focused(), Item(IDOK));
  EXPECT_TRUE(dialog.commands.empty());
  EXPECT_EQ(dialog.GetDlgItem(kEdit)->GetWindowText(), QString());  // no tab character
}

TEST_F(DialogKeysTest, EnterSendsOkOrPressesTheFocusedButton) {
  // Enter in a field counts as OK: okCount becomes 1 and the one command is IDOK's BN_CLICKED.
  uitest::TapKey(Item(kEdit), Qt::Key_Return, kEvdevEnter, Qt::NoModifier, "\r");
  EXPECT_EQ(dialog.okCount, 1);
  ASSERT_EQ(dialog.commands.size(), 1u);
  EXPECT_EQ(dialog.commands[0].first, MAKEWPARAM(IDOK, BN_CLICKED));

  // On a focused push button, Enter presses that button instead, so okCount stays 1.
  uitest::TapKey(Item(kOther), Qt::Key_Return, kEvdevEnter, Qt::NoModifier, "\r");
  ASSERT_EQ(dialog.commands.size(), 2u);
  EXPECT_EQ(dialog.commands[1].first, MAKEWPARAM(kOther, BN_CLICKED));
  EXPECT_EQ(dialog.okCount, 1);
}

TEST_F(DialogKeysTest, EscSendsCancel) {
  uitest::TapKey(Item(kList), Qt::Key_Escape, kEvdevEsc, Qt::NoModifier, "\x1b");
  EXPECT_EQ(dialog.cancelCount, 1);
  ASSERT_EQ(dialog.commands.size(), 1u);
  EXPECT_EQ(dialog.commands[0].first, MAKEWPARAM(IDCANCEL, BN_CLICKED));
}

TEST_F(DialogKeysTest, WithoutTheDialogManagerKeysOnlyReachTheControl) {
  // A dialog that keeps its key messages from the dialog manager (key capture).
  dialog.passToBase = false;
  Item(kOther)->setFocus();
  Tab(Item(kOther));
  EXPECT_EQ(Focused(), Item(kOther));  // no focus move, not even Qt's own
  uitest::TapKey(Item(kOther), Qt::Key_Escape, kEvdevEsc, Qt::NoModifier, "\x1b");
  uitest::TapKey(Item(kList), Qt::Key_Return, kEvdevEnter, Qt::NoModifier, "\r");
  // Neither Esc nor Enter reached the cancel or OK handling.
  EXPECT_EQ(dialog.cancelCount, 0);
  EXPECT_EQ(dialog.okCount, 0);
  EXPECT_TRUE(dialog.commands.empty());
  // Space still presses the focused button, on release.
  uitest::PressKey(Item(kOther), Qt::Key_Space, kEvdevSpace, Qt::NoModifier, " ");
  EXPECT_TRUE(dialog.commands.empty());
  uitest::ReleaseKey(Item(kOther), Qt::Key_Space, kEvdevSpace, Qt::NoModifier, " ");
  ASSERT_EQ(dialog.commands.size(), 1u);
  EXPECT_EQ(dialog.commands[0].first, MAKEWPARAM(kOther, BN_CLICKED));
}

TEST(KeyPretranslation, OfferedFromTheControlUpThroughPageDialogAndOwner) {
  std::vector<std::string> order;
  class Tracing : public uitest::RecordingDialog {
   public:
    Tracing(const ui::DialogTemplate& t, std::string n, std::vector<std::string>& o)
        : RecordingDialog(t), name(std::move(n)), log(o) {}
    // Logs only key-ups, so one tap adds one entry, then lets the recording base take or pass on
    // the message.
    BOOL PreTranslateMessage(MSG* msg) override {
      if (msg->message == WM_KEYUP) log.push_back(name);
      return RecordingDialog::PreTranslateMessage(msg);
    }
    std::string name;
    std::vector<std::string>& log;
  };
  Tracing owner(uitest::HostTemplate(), "owner", order);
  ASSERT_TRUE(owner.Create());
  Tracing popup(KeysTemplate(), "popup", order);
  ASSERT_TRUE(popup.Create(&owner));
  ui::DialogTemplate pageTemplate = uitest::HostTemplate({ui::EditText(kEdit, 5, 5, 50, 12)}, 100, 40);
  // WS_CHILD makes this a page inside the popup, not a window of its own.
  pageTemplate.style = WS_CHILD | WS_VISIBLE;
  Tracing page(pageTemplate, "page", order);
  ASSERT_TRUE(page.Create(&popup));
  // With no dialog taking the message, it is offered from the page up to the owner.
  for (auto* d : {&owner, &popup, &page}) d->passToBase = false;

  uitest::ReleaseKey(page.GetDlgItem(kEdit)->GetWidget(), Qt::Key_A, kEvdevA);
  EXPECT_EQ(order, (std::vector<std::string>{"page", "popup", "owner"}));
  ASSERT_FALSE(owner.pretranslated.empty());
  // Even at the owner, the message names the field that had the key.
  EXPECT_EQ(owner.pretranslated.back().hwnd, page.GetDlgItem(kEdit)->m_hWnd);

  // A dialog that takes the message stops its way.
  order.clear();
  page.passToBase = true;  // the dialog manager takes every key of its own controls
  uitest::ReleaseKey(page.GetDlgItem(kEdit)->GetWidget(), Qt::Key_A, kEvdevA);
  // The page took the key, so the popup and the owner were never offered it.
  EXPECT_EQ(order, std::vector<std::string>{"page"});
}

}  // namespace
