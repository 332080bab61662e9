/*
 * Drives the LED outputs page through a PageHost and checks how each of its eight rows maps one
 * byte to a list item plus four modifier boxes and back. Bytes 0x00 to 0x05, 0x10 and 0x11 pick
 * fixed items, bytes 0x2X and 0x3X pick Locking or Sticky with the low nibble as ticked boxes, and
 * every other byte shows Off and reads back as 0xFF. Further tests cover how a user's choice, a
 * selection from code and repeated SetLedValue calls leave the boxes, and that rows outside 0 to 7
 * are ignored.
 */
#include "solva_editor/pages/tab_led.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

#include "tests/solva_editor/pages/page_test_support.h"

namespace {

// Items every row's list must hold, in this order; the index of an item is what EveryByteBothWays
// expects a byte to select.
const QStringList kItems{"Constant on", "Num Lock", "Caps Lock",   "Scroll Lock", "Compose",          "Kana",
                         "FN1",         "FN2",      "Locking + X", "Sticky + X",  "Off, LED not used"};
// Index of Off, the last item; a byte that lands here reads back as 0xFF.
constexpr int kOff = 10;

// Control ids of row k: its list, and its boxes Ctrl, Shift, Alt, GUI.
int ListId(int k) { return 1003 + k; }
// Boxes run four per row from 1025, Ctrl to GUI, so row 2's Alt box is 1025 + 8 + 2 = 1035; the
// one exception follows.
int BoxId(int k, int m) {
  if (k == 6 && m == 3) return 3;  // the GUI box of LED 7
  return 1025 + 4 * k + m;
}

class LedPage : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.created); }
  QCheckBox* Box(int k, int m) { return qobject_cast<QCheckBox*>(h.Item(BoxId(k, m))); }
  CComboBox& List(int k) { return h.page.m_ledRows[static_cast<std::size_t>(k)].m_combo; }
  // The ticks of row k as modifier bits (Ctrl 1, Shift 2, Alt 4, GUI 8).
  int Ticks(int k) {
    int bits = 0;
    for (int m = 0; m < 4; ++m)
      if (Box(k, m)->isChecked()) bits |= 1 << m;
    return bits;
  }
  // True only if all four boxes of row k share the given state; a mix gives false.
  bool AllEnabled(int k, bool enabled) {
    for (int m = 0; m < 4; ++m)
      if (Box(k, m)->isEnabled() != enabled) return false;
    return true;
  }
  pagetest::PageHost<CTabLed> h;
};

TEST_F(LedPage, ControlsIdsAndTexts) {
  EXPECT_EQ(h.page.Template().id, 319u);
  EXPECT_EQ(h.page.Template().cx, 389);
  EXPECT_EQ(h.page.Template().cy, 293);
  for (int k = 0; k < 8; ++k) {
    ASSERT_TRUE(qobject_cast<QComboBox*>(h.Item(ListId(k)))) << k;
    EXPECT_EQ(h.page.m_ledRows[static_cast<std::size_t>(k)].m_combo.GetDlgCtrlID(), ListId(k));
    EXPECT_EQ(pagetest::ItemsOf(List(k)), kItems) << k;
    for (int m = 0; m < 4; ++m) {
      ASSERT_NE(Box(k, m), nullptr) << k << "/" << m;
      EXPECT_EQ(h.page.m_ledRows[static_cast<std::size_t>(k)].m_checkMod[static_cast<std::size_t>(m)].GetDlgCtrlID(),
                BoxId(k, m));
    }
  }
  EXPECT_EQ(h.Item(1052), nullptr);  // LED 7's GUI box is control 3

  QStringList labels;
  for (QObject* child : h.page.GetWidget()->children())
    if (auto* label = qobject_cast<QLabel*>(child)) labels << label->text();
  QStringList expected{"Configuring lock LED outputs", "Ctrl", "Shift", "Alt", "GUI"};
  // Row labels follow the heading and the four column titles, LED 1 to LED 8; the comparison is
  // ordered, so the page's children must come in this sequence.
  for (int k = 1; k <= 8; ++k) expected << QStringLiteral("LED %1 (Pin X)").arg(k);
  EXPECT_EQ(labels, expected);
}

TEST_F(LedPage, StartStateIsOffWithTheBoxesDisabled) {
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(pagetest::SelectedText(List(k)), QStringLiteral("Off, LED not used")) << k;
    EXPECT_TRUE(AllEnabled(k, false)) << k;
    EXPECT_EQ(Ticks(k), 0) << k;
    // An untouched row reads back 0xFF, the value for Off.
    EXPECT_EQ(h.page.GetLedValue(k), 0xFF) << k;
  }
}

// Every byte shown in every row after ResetLeds, and read back.
TEST_F(LedPage, EveryByteBothWays) {
  for (int value = 0; value <= 0xFF; ++value) {
    // For 0x2B high is 2, so item becomes 8, Locking + X, the boxes are enabled with ticks 0xB and
    // the byte comes back unchanged; for 0x06 no rule matches, so Off shows and 0xFF comes back.
    const int high = value >> 4;
    int item = kOff;
    if (value <= 0x05) item = value;
    if (value == 0x10) item = 6;
    if (value == 0x11) item = 7;
    if (high == 2) item = 8;
    if (high == 3) item = 9;
    const bool modifiers = high == 2 || high == 3;
    const int back = item == kOff ? 0xFF : value;
    // Rows take turns by value % 8, and ResetLeds before each set keeps ticks from an earlier byte
    // out of the check.
    const int k = value % 8;
    h.page.ResetLeds();
    h.page.SetLedValue(k, static_cast<BYTE>(value));
    EXPECT_EQ(pagetest::SelectedText(List(k)), kItems[item]) << value;
    EXPECT_TRUE(AllEnabled(k, modifiers)) << value;
    EXPECT_EQ(Ticks(k), modifiers ? (value & 0x0F) : 0) << value;
    EXPECT_EQ(h.page.GetLedValue(k), back) << value;
  }
}

TEST_F(LedPage, ExamplesOfTheEncoding) {
  // 0x2F is Locking with all four boxes ticked.
  h.page.SetLedValue(0, 0x2F);
  EXPECT_EQ(pagetest::SelectedText(List(0)), QStringLiteral("Locking + X"));
  EXPECT_EQ(Ticks(0), 0x0F);
  EXPECT_TRUE(AllEnabled(0, true));
  // Sticky with a zero low nibble still enables the boxes, with none ticked.
  h.page.SetLedValue(1, 0x30);
  EXPECT_EQ(pagetest::SelectedText(List(1)), QStringLiteral("Sticky + X"));
  EXPECT_EQ(Ticks(1), 0);
  EXPECT_TRUE(AllEnabled(1, true));
  h.page.SetLedValue(2, 0x3A);  // Sticky with Shift and GUI
  EXPECT_EQ(h.page.GetLedValue(2), 0x3A);
  // 0x06 and 0x12 lie just past the named bytes, and both show and read back as Off.
  h.page.SetLedValue(3, 0x06);
  h.page.SetLedValue(4, 0x12);
  EXPECT_EQ(pagetest::SelectedText(List(3)), QStringLiteral("Off, LED not used"));
  EXPECT_EQ(h.page.GetLedValue(3), 0xFF);
  EXPECT_EQ(h.page.GetLedValue(4), 0xFF);
  h.page.SetLedValue(5, 0x01);
  EXPECT_EQ(h.page.GetLedValue(5), 0x01);
  // The GUI box of LED 7 carries bit 3 of that row.
  h.page.SetLedValue(6, 0x28);
  EXPECT_TRUE(Box(6, 3)->isChecked());
  EXPECT_EQ(h.page.GetLedValue(6), 0x28);
}

TEST_F(LedPage, SettingAValueTicksButNeverUnticks) {
  // Without ResetLeds first the boxes keep what an earlier value ticked.
  h.page.SetLedValue(0, 0x21);
  h.page.SetLedValue(0, 0x32);
  // 0x21 ticked Ctrl and 0x32 added Shift without clearing it, so the row reads 0x30 with 0x03.
  EXPECT_EQ(Ticks(0), 0x03);
  EXPECT_EQ(h.page.GetLedValue(0), 0x33);
  h.page.SetLedValue(0, 0x02);
  EXPECT_EQ(pagetest::SelectedText(List(0)), QStringLiteral("Caps Lock"));
  // The Caps Lock byte leaves both ticks in place, and they show in the read-back: 0x03 rather
  // than the 0x02 that was set.
  EXPECT_EQ(Ticks(0), 0x03);
  EXPECT_EQ(h.page.GetLedValue(0), 0x03);
  // ResetLeds both unticks and disables the boxes of the row.
  h.page.ResetLeds();
  EXPECT_EQ(Ticks(0), 0);
  EXPECT_TRUE(AllEnabled(0, false));
}

TEST_F(LedPage, ChoosingAnItemUntickesAndEnablesOnlyForLockingAndSticky) {
  h.page.SetLedValue(0, 0x21);                         // "Locking + X" with Ctrl
  // Choosing Num Lock with the mouse clears the Ctrl tick that 0x21 set and disables the boxes.
  ASSERT_TRUE(pagetest::ChooseWithMouse(List(0), 1));  // "Num Lock"
  EXPECT_EQ(Ticks(0), 0);
  EXPECT_TRUE(AllEnabled(0, false));
  EXPECT_EQ(h.page.GetLedValue(0), 0x01);

  ASSERT_TRUE(pagetest::ChooseWithMouse(List(0), 9));  // "Sticky + X"
  EXPECT_TRUE(AllEnabled(0, true));
  EXPECT_EQ(Ticks(0), 0);
  pagetest::ClickBox(Box(0, 1));  // Shift
  pagetest::ClickBox(Box(0, 3));  // GUI
  // Sticky is 0x30, Shift bit 1 and GUI bit 3, so 0x30 | 0x02 | 0x08 = 0x3A.
  EXPECT_EQ(h.page.GetLedValue(0), 0x3A);

  // Choosing again, even the same kind of item, starts with no box ticked.
  pagetest::StepWithKeys(List(0), -1);  // "Locking + X"
  EXPECT_EQ(pagetest::SelectedText(List(0)), QStringLiteral("Locking + X"));
  EXPECT_TRUE(AllEnabled(0, true));
  // Locking with no box ticked gives 0x20.
  EXPECT_EQ(h.page.GetLedValue(0), 0x20);
  // Two steps down from Locking + X pass Sticky + X and land on Off.
  pagetest::StepWithKeys(List(0), 2);  // "Off, LED not used"
  EXPECT_TRUE(AllEnabled(0, false));
  EXPECT_EQ(h.page.GetLedValue(0), 0xFF);
}

TEST_F(LedPage, AChoiceTouchesOnlyItsOwnRow) {
  h.page.SetLedValue(6, 0x2F);
  h.page.SetLedValue(7, 0x3F);
  // Choosing Constant on in row 7 gives 0x00 there and leaves row 6 at 0x2F.
  ASSERT_TRUE(pagetest::ChooseWithMouse(List(7), 0));
  EXPECT_EQ(h.page.GetLedValue(7), 0x00);
  EXPECT_EQ(h.page.GetLedValue(6), 0x2F);
  pagetest::ClickBox(Box(6, 3));  // control 3 unticks GUI; the page stays
  // Row 6 had all four boxes ticked; unticking GUI takes bit 3 away, 0x2F - 0x08 = 0x27.
  EXPECT_EQ(h.page.GetLedValue(6), 0x27);
  EXPECT_TRUE(h.page.IsWindowVisible());
}

TEST_F(LedPage, ASelectionFromCodeLeavesTheBoxes) {
  h.page.SetLedValue(0, 0x25);
  List(0).SetCurSel(9);  // no notification: the boxes stay as they are
  EXPECT_TRUE(AllEnabled(0, true));
  // The Ctrl and Alt ticks of 0x25 stay, so with Sticky selected the row reads 0x30 | 0x05 = 0x35.
  EXPECT_EQ(h.page.GetLedValue(0), 0x35);
}

TEST_F(LedPage, AListWithoutSelectionGivesOff) {
  h.page.SetLedValue(0, 0x01);
  List(0).SetCurSel(-1);
  EXPECT_EQ(h.page.GetLedValue(0), 0xFF);
}

TEST_F(LedPage, RowsOutsideTheEightAreIgnored) {
  // Row 8 and row -1 are past either end; neither call may change any row, and reading row 8 gives
  // 0xFF.
  h.page.SetLedValue(8, 0x01);
  h.page.SetLedValue(-1, 0x01);
  EXPECT_EQ(h.page.GetLedValue(8), 0xFF);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(h.page.GetLedValue(k), 0xFF);
}

}  // namespace
