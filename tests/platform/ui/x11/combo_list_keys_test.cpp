#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>

#include "platform/ui/controls/combo_box.h"
#include "tests/platform/ui/x11/x11_test_support.h"

namespace {

using namespace x11test;

constexpr int kList = 1015;
constexpr WPARAM kVkA = 'A';
constexpr WPARAM kVkF4 = 0x73;
constexpr WPARAM kVkDown = 0x28;
constexpr WPARAM kVkEscape = 0x1B;
constexpr WPARAM kVkReturn = 0x0D;
constexpr WPARAM kVkSpace = 0x20;
constexpr unsigned kEvdevEnter = 28;
constexpr unsigned kEvdevUp = 103;

// A dialog with the dialog manager at work (Enter, Esc and Tab act on it) and a
// drop-down list that has the focus.
class ComboListKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_TEST_X_SERVER();
    x = testsupport::TestXServer();
    ASSERT_TRUE(dialog.Create());
    ASSERT_TRUE(combo.SubclassDlgItem(kList, &dialog));
    for (const char* item : {"alpha", "beta", "gamma"}) combo.AddString(QString::fromLatin1(item));
    combo.SetCurSel(0);
    ASSERT_TRUE(ShowActive(dialog));
    combo.SetFocus();
    ASSERT_TRUE(uitest::WaitUntil([&] { return ListWidget()->hasFocus(); }, kXWaitMs));
  }
  void TearDown() override {
    if (x) {
      for (unsigned key : {kEvdevLeftAlt, kEvdevDown, kEvdevUp, kEvdevF4, kEvdevSpace}) x->Release(key);
    }
    combo.Detach();
  }

  QComboBox* ListWidget() { return qobject_cast<QComboBox*>(dialog.GetDlgItem(kList)->GetWidget()); }
  bool ListOpen() { return ListWidget()->view()->isVisible(); }
  void Tap(unsigned evdev) {
    x->Press(evdev);
    x->Release(evdev);
  }
  // Key messages of one kind and key that were offered, naming the list.
  size_t Offered(UINT message, WPARAM vk) {
    size_t n = 0;
    for (const MSG& m : dialog.pretranslated) {
      if (m.message != message || m.wParam != vk) continue;
      EXPECT_EQ(m.hwnd, combo.m_hWnd) << "message " << message << " of key " << vk;
      ++n;
    }
    return n;
  }
  // A key alone, or with Alt held.
  void TapWith(bool alt, unsigned evdev) {
    if (alt) x->Press(kEvdevLeftAlt);
    Tap(evdev);
    if (alt) x->Release(kEvdevLeftAlt);
  }
  bool OpenWithF4() {
    Tap(kEvdevF4);
    return uitest::WaitUntil([&] { return ListOpen() && Offered(WM_KEYUP, kVkF4) > 0; }, kXWaitMs);
  }

  testsupport::XvfbSession* x = nullptr;
  uitest::RecordingDialog dialog{uitest::HostTemplate({
      ui::DropDownList(kList, 10, 10, 80, 60),
      ui::PushButton(IDOK, QStringLiteral("OK"), 100, 10, 50, 14),
      ui::PushButton(IDCANCEL, QStringLiteral("Cancel"), 100, 30, 50, 14),
  })};
  CComboBox combo;
};

TEST_F(ComboListKeysTest, F4OpensTheListAndItsKeyUpArrives) {
  ASSERT_TRUE(OpenWithF4());
  EXPECT_EQ(Offered(WM_KEYDOWN, kVkF4), 1u);
  EXPECT_EQ(Offered(WM_KEYUP, kVkF4), 1u);
}

TEST_F(ComboListKeysTest, KeysTypedWithTheListOpenAreOfferedFromTheList) {
  ASSERT_TRUE(OpenWithF4());
  Tap(kEvdevA);
  ASSERT_TRUE(uitest::WaitUntil([&] { return Offered(WM_KEYUP, kVkA) == 1; }, kXWaitMs));
  EXPECT_EQ(Offered(WM_KEYDOWN, kVkA), 1u);
  EXPECT_TRUE(ListOpen());
  EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(kList));  // the list keeps the focus
}

TEST_F(ComboListKeysTest, EscClosesTheListNotTheDialog) {
  ASSERT_TRUE(OpenWithF4());
  Tap(kEvdevEsc);
  ASSERT_TRUE(uitest::WaitUntil([&] { return !ListOpen() && Offered(WM_KEYUP, kVkEscape) == 1; }, kXWaitMs));
  EXPECT_EQ(Offered(WM_KEYDOWN, kVkEscape), 1u);
  EXPECT_EQ(dialog.cancelCount, 0);
  EXPECT_EQ(combo.GetCurSel(), 0);
  // With the list closed, Esc is the dialog's again.
  Tap(kEvdevEsc);
  EXPECT_TRUE(uitest::WaitUntil([&] { return dialog.cancelCount == 1; }, kXWaitMs));
}

TEST_F(ComboListKeysTest, F4ClosesTheListAndBothKeyUpsArrive) {
  ASSERT_TRUE(OpenWithF4());
  Tap(kEvdevF4);
  ASSERT_TRUE(uitest::WaitUntil([&] { return !ListOpen() && Offered(WM_KEYUP, kVkF4) == 2; }, kXWaitMs));
  EXPECT_EQ(Offered(WM_KEYDOWN, kVkF4), 2u);
}

TEST_F(ComboListKeysTest, TabClosesTheListAndMovesTheFocus) {
  constexpr unsigned kEvdevTab = 15;
  ASSERT_TRUE(OpenWithF4());
  Tap(kEvdevTab);
  ASSERT_TRUE(uitest::WaitUntil([&] { return !ListOpen() && CWnd::GetFocus() == dialog.GetDlgItem(IDOK); }, kXWaitMs));
  EXPECT_EQ(combo.GetCurSel(), 0);
  EXPECT_TRUE(dialog.commands.empty());
}

TEST_F(ComboListKeysTest, AltDownOpensArrowsMoveEnterChooses) {
  x->Press(kEvdevLeftAlt);
  Tap(kEvdevDown);
  x->Release(kEvdevLeftAlt);
  ASSERT_TRUE(uitest::WaitUntil([&] { return ListOpen() && Offered(WM_SYSKEYUP, kVkDown) == 1; }, kXWaitMs));
  Tap(kEvdevDown);
  ASSERT_TRUE(uitest::WaitUntil([&] { return Offered(WM_KEYUP, kVkDown) == 1; }, kXWaitMs));
  Tap(kEvdevEnter);
  ASSERT_TRUE(uitest::WaitUntil([&] { return !ListOpen() && Offered(WM_KEYUP, kVkReturn) == 1; }, kXWaitMs));
  EXPECT_EQ(Offered(WM_KEYDOWN, kVkReturn), 1u);
  EXPECT_EQ(combo.GetCurSel(), 1);
  EXPECT_EQ(dialog.okCount, 0);  // Enter chose in the list; it did not press OK
  ASSERT_EQ(dialog.commands.size(), 1u);
  EXPECT_EQ(dialog.commands[0].first, MAKEWPARAM(kList, CBN_SELCHANGE));
}

struct ListToggle {
  bool alt;
  unsigned evdev;
  const char* name;
};

// F4, Alt+Down and Alt+Up each open the closed list and close the open one;
// neither changes the selection nor announces one.
TEST_F(ComboListKeysTest, F4AltDownAndAltUpOpenAndCloseTheList) {
  const ListToggle toggles[] = {{false, kEvdevF4, "F4"}, {true, kEvdevDown, "Alt+Down"}, {true, kEvdevUp, "Alt+Up"}};
  for (const ListToggle& open : toggles) {
    for (const ListToggle& close : toggles) {
      const std::string what = std::string(open.name) + " then " + close.name;
      TapWith(open.alt, open.evdev);
      ASSERT_TRUE(uitest::WaitUntil([&] { return ListOpen(); }, kXWaitMs)) << what;
      TapWith(close.alt, close.evdev);
      ASSERT_TRUE(uitest::WaitUntil([&] { return !ListOpen(); }, kXWaitMs)) << what;
      EXPECT_EQ(combo.GetCurSel(), 0) << what;
      EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(kList)) << what;
    }
  }
  EXPECT_TRUE(dialog.commands.empty());
}

// Space leaves a drop-down list closed: it neither opens the list nor
// changes the choice. Looked at once the key's up has come through: a list
// that the key's down opened would stand on the screen by then.
TEST_F(ComboListKeysTest, SpaceLeavesTheListClosed) {
  Tap(kEvdevSpace);
  ASSERT_TRUE(uitest::WaitUntil([&] { return Offered(WM_KEYUP, kVkSpace) == 1; }, kXWaitMs));
  EXPECT_EQ(Offered(WM_KEYDOWN, kVkSpace), 1u);
  EXPECT_FALSE(ListOpen());
  EXPECT_EQ(combo.GetCurSel(), 0);
  EXPECT_TRUE(dialog.commands.empty());
}

}  // namespace
