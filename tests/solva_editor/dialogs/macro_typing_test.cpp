// Direct typing into the macro slots: each released key goes into the current
// slot, which then moves on.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QStringList>
#include <algorithm>

#include "tests/solva_editor/dialogs/macro_dlg_support.h"

namespace {

using edtest::Choose;
using edtest::Control;
using edtest::FocusOf;
using edtest::kMacroList;
using edtest::kModeList;
using edtest::PcKey;
using MacroTyping = edtest::MacroDlgTest;

// The letter keys a to z: their evdev codes in alphabetical order.
PcKey Letter(char c) {
  static const unsigned evdev[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                     49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  static char text[26][2];
  const int i = c - 'a';
  text[i][0] = c;
  text[i][1] = 0;
  return PcKey{Qt::Key_A + i, evdev[i], text[i], ""};
}

// The usage of letter c: 0x04 for a.
std::uint8_t Usage(char c) { return static_cast<std::uint8_t>(0x04 + (c - 'a')); }

TEST_F(MacroTyping, ASpaceSkipsTheSlotAfterIt) {
  Slot(0, 2) = 0x07;  // set before the editor opens on an empty Stable macro
  Record(0)[0] = 0;
  QStringList texts;
  int curSlot = -1;
  Run([&](CMacroDlg& d) {
    for (const PcKey& k : {edtest::kA, edtest::kSpace, edtest::kB}) Type(d, k);
    for (int s = 0; s < 4; ++s) texts << SlotText(d, s);
    curSlot = d.m_nCurSlot;
  });
  EXPECT_EQ(Slot(0, 0), 0x04);
  EXPECT_EQ(Slot(0, 1), 0x2C);
  EXPECT_EQ(Slot(0, 2), 0x07);  // skipped, kept
  EXPECT_EQ(Slot(0, 3), 0x05);
  EXPECT_EQ(curSlot, 4);
  EXPECT_EQ(texts, (QStringList{"A", "Space", "D", "B"}));
}

// The arrow keys reach the focused button (each slot as typing moves on),
// which does nothing with them; each goes into its slot like any key.
TEST_F(MacroTyping, ArrowKeysGoIntoTheSlotsOneByOne) {
  Record(0)[0] = 0;
  QWidget* focus = nullptr;
  QWidget* slot4 = nullptr;
  int curSlot = -1;
  Run([&](CMacroDlg& d) {
    for (const PcKey& k : edtest::kArrowKeys) Type(d, k);
    focus = FocusOf(d);
    slot4 = Control(d, edtest::kSlotButton0 + 4);
    curSlot = d.m_nCurSlot;
  });
  // Up, Down, Left, Right: the usages 0x52, 0x51, 0x50, 0x4F.
  EXPECT_EQ(Slot(0, 0), 0x52);
  EXPECT_EQ(Slot(0, 1), 0x51);
  EXPECT_EQ(Slot(0, 2), 0x50);
  EXPECT_EQ(Slot(0, 3), 0x4F);
  EXPECT_EQ(curSlot, 4);
  EXPECT_EQ(focus, slot4);
}

TEST_F(MacroTyping, TheFocusFollowsTheCurrentSlotAndTheTypedSlotIsMarked) {
  QWidget* focus = nullptr;
  QWidget* slot2 = nullptr;
  std::vector<UINT> styles;
  Run([&](CMacroDlg& d) {
    Type(d, edtest::kA);
    Type(d, edtest::kB);
    focus = FocusOf(d);
    slot2 = Control(d, 2003);
    for (int s = 0; s < 3; ++s) styles.push_back(d.m_slotButtons[s].GetButtonStyle());
  });
  EXPECT_EQ(focus, slot2);
  // The slot written last carries the default-button mark, the one before it lost it.
  EXPECT_EQ(styles, (std::vector<UINT>{BS_PUSHBUTTON, BS_DEFPUSHBUTTON, BS_PUSHBUTTON}));
}

TEST_F(MacroTyping, SlotThirtyIsOverwrittenAndASpaceAtTwentyNineStopsThere) {
  std::vector<int> curSlots;
  Run([&](CMacroDlg& d) {
    for (int s = 0; s < 29; ++s) Type(d, Letter('a' + s % 26));
    curSlots.push_back(d.m_nCurSlot);
    Type(d, edtest::kSpace);  // into slot 29; the current slot stops at 30
    curSlots.push_back(d.m_nCurSlot);
    Type(d, Letter('x'));
    Type(d, Letter('y'));
    Type(d, Letter('z'));
    curSlots.push_back(d.m_nCurSlot);
  });
  EXPECT_EQ(curSlots, (std::vector<int>{29, 30, 30}));
  for (int s = 0; s < 29; ++s) EXPECT_EQ(Slot(0, s), Usage('a' + s % 26)) << s;
  EXPECT_EQ(Slot(0, 29), 0x2C);
  EXPECT_EQ(Slot(0, 30), Usage('z'));
}

TEST_F(MacroTyping, ASpaceAtSlotThirtyAlsoPressesTheFocusedSlotButton) {
  QString opened;
  std::uint8_t typingOff = 0;
  Run([&](CMacroDlg& d) {
    for (int s = 0; s < 30; ++s) Type(d, Letter('a'));
    ASSERT_EQ(d.m_nCurSlot, 30);
    // Released on the focused slot 30 button, Space both types and clicks it.
    edtest::OnSlotDialog<CKeyEventSimpleDlg>([&](CKeyEventSimpleDlg& k) {
      opened = k.GetWidget()->windowTitle();
      k.EndDialog(IDCANCEL);
    });
    Type(d, edtest::kSpace);
    typingOff = d.m_bTypingOff;
  });
  EXPECT_EQ(Slot(0, 30), 0x2C);
  EXPECT_EQ(opened, QStringLiteral("Select key"));
  EXPECT_EQ(typingOff, 1);
}

TEST_F(MacroTyping, AHeldKeyFillsOneSlot) {
  int curSlot = -1;
  Run([&](CMacroDlg& d) {
    // X gives a held key's auto-repeat as marked release and press pairs.
    QWidget* target = FocusOf(d);
    edtest::PressPcKey(target, edtest::kA);
    for (int i = 0; i < 5; ++i) {
      edtest::ReleasePcKey(target, edtest::kA, true);
      edtest::PressPcKey(target, edtest::kA, true);
    }
    edtest::ReleasePcKey(target, edtest::kA);
    curSlot = d.m_nCurSlot;
  });
  EXPECT_EQ(Slot(0, 0), 0x04);
  EXPECT_EQ(Slot(0, 1), 0x00);
  EXPECT_EQ(curSlot, 1);
}

TEST_F(MacroTyping, EnterEscAndTabAreTypedAndDoNotActOnTheDialog) {
  int curSlot = -1;
  const int result = Run([&](CMacroDlg& d) {
    for (const PcKey& k : {edtest::kEnter, edtest::kEscape, edtest::kTab}) Type(d, k);
    curSlot = d.m_nCurSlot;
  });
  EXPECT_EQ(result, edtest::kLeftOpen);
  EXPECT_EQ(Slot(0, 0), 0x28);
  EXPECT_EQ(Slot(0, 1), 0x29);
  EXPECT_EQ(Slot(0, 2), 0x2B);
  EXPECT_EQ(curSlot, 3);
}

TEST_F(MacroTyping, ExtendedAndSystemKeysGoByTheirScanCodes) {
  Run([&](CMacroDlg& d) {
    Type(d, {Qt::Key_Control, 97, "", ""});                      // right Ctrl, extended
    Type(d, {Qt::Key_Enter, 96, "\r", "", Qt::KeypadModifier});  // keypad Enter, extended
    Type(d, edtest::kRightAlt);                                  // WM_SYSKEYUP
    Type(d, {Qt::Key_Down, 108, "", ""});
  });
  EXPECT_EQ(Slot(0, 0), 0xE4);
  EXPECT_EQ(Slot(0, 1), 0x58);
  EXPECT_EQ(Slot(0, 2), 0xE6);
  EXPECT_EQ(Slot(0, 3), 0x51);
}

TEST_F(MacroTyping, AKeyWithoutARowStoresNothingAndStays) {
  Slot(0, 0) = 0x09;
  Record(0)[0] = 0;
  int curSlot = -1;
  QString text;
  Run([&](CMacroDlg& d) {
    Type(d, edtest::kF13);
    curSlot = d.m_nCurSlot;
    text = SlotText(d, 0);
  });
  EXPECT_EQ(Slot(0, 0), 0x09);
  EXPECT_EQ(curSlot, 0);
  EXPECT_EQ(text, QStringLiteral("F"));
}

TEST_F(MacroTyping, TypingModeRecordsModifierPressAndRelease) {
  QStringList texts;
  Run([&](CMacroDlg& d) {
    Choose(d, kModeList, 1);
    Type(d, edtest::kLeftCtrl);
    Type(d, edtest::kLeftCtrl);
    Type(d, edtest::kA);
    Type(d, edtest::kRightAlt);
    for (int s = 0; s < 4; ++s) texts << SlotText(d, s);
  });
  EXPECT_EQ(Record(0)[0], 1);
  EXPECT_EQ(Slot(0, 0), 0xE0);
  EXPECT_EQ(Slot(0, 1), 0xE8);
  EXPECT_EQ(Slot(0, 2), 0x04);
  EXPECT_EQ(Slot(0, 3), 0xE6);
  EXPECT_EQ(texts, (QStringList{"L-Ctr  Down", "L-Ctr  Up", "A", "R-Alt  Down"}));
}

TEST_F(MacroTyping, StableModeStoresAModifierAsAKey) {
  Run([&](CMacroDlg& d) {
    Type(d, edtest::kLeftCtrl);
    Type(d, edtest::kLeftCtrl);
  });
  EXPECT_EQ(Slot(0, 0), 0xE0);
  EXPECT_EQ(Slot(0, 1), 0xE0);
}

TEST_F(MacroTyping, CellModeTypesFromSlotOneAndKeepsTheTimeout) {
  int curSlot = -1;
  QStringList texts;
  Run([&](CMacroDlg& d) {
    Choose(d, kModeList, 2);
    Type(d, edtest::kA);
    Type(d, edtest::kB);
    curSlot = d.m_nCurSlot;
    for (int s = 0; s < 3; ++s) texts << SlotText(d, s);
  });
  EXPECT_EQ(Record(0)[1], 0x00);  // the timeout
  EXPECT_EQ(Slot(0, 1), 0x04);
  EXPECT_EQ(Slot(0, 2), 0x05);
  EXPECT_EQ(curSlot, 3);
  EXPECT_EQ(texts, (QStringList{"0 ms", "A", "B"}));
}

TEST_F(MacroTyping, CellExtendModeTakesNoTypedKeysAndEscCancels) {
  const int result = Run([&](CMacroDlg& d) {
    Choose(d, kModeList, 3);
    Type(d, edtest::kA);
    Type(d, edtest::kEscape);  // the dialog manager has the keys again
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_TRUE(std::all_of(Record(0) + 1, Record(0) + 32, [](std::uint8_t b) { return b == 0; }));
}

TEST_F(MacroTyping, EachMacroIsTypedIntoItsOwnRecord) {
  Run([&](CMacroDlg& d) {
    Type(d, edtest::kA);
    Choose(d, kMacroList, 175);
    Type(d, edtest::kB);
  });
  EXPECT_EQ(Slot(0, 0), 0x04);
  EXPECT_EQ(Record(175)[0], 0x00);
  EXPECT_EQ(Slot(175, 0), 0x05);
  EXPECT_EQ(image[0x900 + 32 * 175 + 1], 0x05);  // block 72 + 175, byte 1
}

}  // namespace

namespace {

TEST_F(MacroTyping, EnterOnTheMarkedFocusedSlotIsTypedNotClicked) {
  std::uint8_t typingOff = 9;
  Run([&](CMacroDlg& d) {
    edtest::Click(d, edtest::kClear);  // focus and mark on slot 0
    Type(d, edtest::kEnter);
    for (int s = 1; s < 30; ++s) Type(d, edtest::kA);
    Type(d, edtest::kEnter);  // slot 30: focused and marked
    typingOff = d.m_bTypingOff;
  });
  EXPECT_EQ(typingOff, 0);
  EXPECT_EQ(Slot(0, 0), 0x28);
  EXPECT_EQ(Slot(0, 30), 0x28);
}

}  // namespace
