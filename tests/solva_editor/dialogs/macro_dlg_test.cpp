// The macro editor: opening, the slot rows, what a macro selection shows in
// each mode, mode changes, Clear and Close.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QStringList>
#include <algorithm>

#include "tests/solva_editor/dialogs/macro_dlg_support.h"

namespace {

using edtest::Choose;
using edtest::Click;
using edtest::Control;
using edtest::FocusOf;
using edtest::kClear;
using edtest::kClose;
using edtest::kMacroList;
using edtest::kModeList;
using edtest::ShownItem;
using MacroDlg = edtest::MacroDlgTest;

// Button texts of slots from through to, both ends included, so (0, 30) gives all 31 slots.
QStringList Texts(const CMacroDlg& d, int from, int to) {
  QStringList texts;
  for (int s = from; s <= to; ++s) texts << MacroDlg::SlotText(d, s);
  return texts;
}

// Opens on the blank image: macro 0 comes out zeroed and in Stable mode with 31 empty slots, while
// records 1 to 175 are still all 0xFF when the script returns.
TEST_F(MacroDlg, OpeningTurnsAnErasedMacroZeroIntoAnEmptyStableMacro) {
  QString mode;
  QString macro;
  QStringList texts;
  int macroCount = 0;
  QStringList modes;
  Run([&](CMacroDlg& d) {
    mode = ShownItem(d, kModeList);
    macro = ShownItem(d, kMacroList);
    texts = Texts(d, 0, 30);
    auto* macros = qobject_cast<QComboBox*>(Control(d, kMacroList));
    macroCount = macros->count();
    // Row n of the macro list reads "Macro #n"; row 175 is the last of 176.
    EXPECT_EQ(macros->itemText(175), QStringLiteral("Macro #175"));
    auto* modeList = qobject_cast<QComboBox*>(Control(d, kModeList));
    for (int i = 0; i < modeList->count(); ++i) modes << modeList->itemText(i);
  });
  EXPECT_TRUE(std::all_of(Record(0), Record(0) + 32, [](std::uint8_t b) { return b == 0; }));
  // Record(1) to Record(175) + 32 is one contiguous run of 175 × 32 bytes, as the records sit back
  // to back.
  EXPECT_TRUE(std::all_of(Record(1), Record(175) + 32, [](std::uint8_t b) { return b == 0xFF; }));
  EXPECT_EQ(mode, QStringLiteral("Stable"));
  EXPECT_EQ(macro, QStringLiteral("Macro #0"));
  EXPECT_EQ(texts, QStringList(QVector<QString>(31, QString())));
  EXPECT_EQ(macroCount, 176);
  // These rows follow the mode byte values 0 to 3 that the tests below write into byte 0.
  EXPECT_EQ(modes, (QStringList{"Stable", "Typing", "Cell", "Cell Extend"}));
}

// Rows are 22 pixels apart from y = 40: slot 30 has y = 700, its label at (40, 704) and its button
// at (70, 703), 19 high.
TEST_F(MacroDlg, SlotRowsHaveTheirNumbersIdsAndPlaces) {
  Run([&](CMacroDlg& d) {
    for (int s : {0, 1, 30}) {
      const int y = 40 + 22 * s;
      QWidget* label = Control(d, 3001 + s);
      QWidget* button = Control(d, 2001 + s);
      ASSERT_NE(label, nullptr);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(d.GetDlgItem(3001 + s)->GetWindowText(), QString::number(s + 1));
      EXPECT_EQ(label->geometry(), QRect(40, y + 4, 30, 18)) << s;
      EXPECT_EQ(button->geometry(), QRect(70, y + 3, 350, 19)) << s;
      EXPECT_TRUE(button->isVisible());
    }
    EXPECT_EQ(d.GetDlgItem(2032), nullptr);
    // The whole last row lies inside the dialog.
    EXPECT_LE(Control(d, 2031)->geometry().bottom(), d.GetWidget()->height());
  });
}

// No slot button has a notify window, and the widget of button 2001 maps back to m_slotButtons[0],
// the dialog's own button object.
TEST_F(MacroDlg, ASlotButtonIsACustomKeyButtonWithoutNotifyWindow) {
  Run([&](CMacroDlg& d) {
    for (const CCustomButton& b : d.m_slotButtons) EXPECT_EQ(b.m_hNotifyWnd, nullptr);
    EXPECT_EQ(CWnd::FromWidget(Control(d, 2001)), &d.m_slotButtons[0]);
  });
}

// ---- A macro selection shows the record by its mode.

TEST_F(MacroDlg, StableMacroShowsKeyLabels) {
  std::uint8_t* r = Record(5);
  std::fill(r, r + 32, 0);
  r[0] = 0;
  // Bytes 0x00 and 0xA5 show an empty button; 0xE8 shows "Lock L-Ctrl", the slot after these (byte
  // 0) is empty too.
  const std::uint8_t bytes[] = {0x04, 0x05, 0x00, 0xFF, 0xA5, 0x28, 0xE0, 0xE8};
  std::copy(std::begin(bytes), std::end(bytes), r + 1);
  QStringList texts;
  QString mode;
  Run([&](CMacroDlg& d) {
    Choose(d, kMacroList, 5);
    texts = Texts(d, 0, 8);
    mode = ShownItem(d, kModeList);
  });
  EXPECT_EQ(texts, (QStringList{"A", "B", "", "FN1", "", "Return", "L-Ctr", "Lock L-Ctrl", ""}));
  EXPECT_EQ(mode, QStringLiteral("Stable"));
}

TEST_F(MacroDlg, TypingMacroAlternatesDownAndUpPerModifier) {
  std::uint8_t* r = Record(2);
  std::fill(r, r + 32, 0);
  r[0] = 1;
  // L-Ctrl release before its press, then L-Shift three times, a key, R-GUI.
  const std::uint8_t bytes[] = {0xE8, 0xE0, 0x04, 0xE1, 0xE9, 0xE1, 0xEF};
  std::copy(std::begin(bytes), std::end(bytes), r + 1);
  QStringList texts;
  std::array<std::uint8_t, 8> down{};
  Run([&](CMacroDlg& d) {
    Choose(d, kMacroList, 2);
    texts = Texts(d, 0, 7);
    // One flag per modifier, L-Ctrl at index 0 to R-GUI at index 7, flipped by each byte of that
    // modifier in slot order.
    down = d.m_bModifierDown;
  });
  // 0xE8 and 0xE0 both count as L-Ctrl and 0xE9 as L-Shift; Down and Up follow after two spaces.
  EXPECT_EQ(texts, (QStringList{"L-Ctr  Down", "L-Ctr  Up", "A", "L-Shift  Down", "L-Shift  Up", "L-Shift  Down",
                                "R-Win  Down", ""}));
  // Odd counts leave the modifier down: L-Shift (3) and R-GUI (1).
  EXPECT_EQ(down, (std::array<std::uint8_t, 8>{0, 1, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(r[1], 0xE8);  // showing changes no byte
}

// In Cell mode (byte 0 = 2) byte 1 is a timeout in steps of 100 ms, so 25 gives "2500 ms"; slot 30
// shows byte 31 as a key.
TEST_F(MacroDlg, CellMacroShowsItsTimeoutFirst) {
  std::uint8_t* r = Record(3);
  std::fill(r, r + 32, 0);
  r[0] = 2;
  r[1] = 25;
  r[2] = 0x04;
  r[31] = 0x2C;
  QStringList texts;
  Run([&](CMacroDlg& d) {
    Choose(d, kMacroList, 3);
    texts = Texts(d, 0, 2);
    texts << MacroDlg::SlotText(d, 30);
  });
  EXPECT_EQ(texts, (QStringList{"2500 ms", "A", "", "Space"}));
}

// In Cell Extend (byte 0 = 3) byte 1 is the timeout (255 × 100 = 25500 ms) and bytes 2g and 2g + 1
// are pair g, mask then usage, shown in slot g; 15 pairs fill bytes 2 to 31, leaving slots 16 to
// 30 hidden.
TEST_F(MacroDlg, CellExtendMacroShowsPairsWithPrefixesAndHidesTheLastSlots) {
  std::uint8_t* r = Record(4);
  std::fill(r, r + 32, 0);
  r[0] = 3;
  r[1] = 255;
  const std::uint8_t pairs[][2] = {{0x03, 0x04}, {0x81, 0x04}, {0x00, 0x00}, {0xFF, 0x2C}, {0x40, 0xFF}};
  for (int g = 1; g <= 5; ++g) {
    r[2 * g] = pairs[g - 1][0];
    r[2 * g + 1] = pairs[g - 1][1];
  }
  r[30] = 0x11;
  r[31] = 0x05;  // pair 15
  QStringList texts;
  std::vector<bool> shown;
  Run([&](CMacroDlg& d) {
    Choose(d, kMacroList, 4);
    texts = Texts(d, 0, 5);
    texts << MacroDlg::SlotText(d, 15);
    for (int s = 0; s < 31; ++s) shown.push_back(MacroDlg::SlotShown(d, s));
  });
  // Mask bits read as 0x01 L-CTRL through 0x80 R-GUI: 0x81 shows L-CTRL and R-GUI, 0x40 shows
  // R-Alt, and the pair 0x00, 0x00 shows nothing.
  EXPECT_EQ(texts, (QStringList{"25500 ms", "L-CTRL + L-Shift + A", "L-CTRL + R-GUI + A", "",
                                "L-CTRL + L-Shift + L-Alt + L-GUI + R-CTRL + R-Shift + R-Alt + R-GUI + Space",
                                "R-Alt + FN1", "L-CTRL + R-CTRL + B"}));
  for (int s = 0; s < 31; ++s) EXPECT_EQ(shown[s], s < 16) << s;
}

// Macro 2's mode byte 7 is none of 0 to 3: the mode list shows nothing and slot 0 keeps macro 1's
// "A".
TEST_F(MacroDlg, AModeByteOfNoModeShowsNoModeAndKeepsThePreviousTexts) {
  std::uint8_t* stable = Record(1);
  std::fill(stable, stable + 32, 0);
  stable[1] = 0x04;
  std::uint8_t* odd = Record(2);
  std::fill(odd, odd + 32, 0x05);
  odd[0] = 7;
  QString mode;
  QString first;
  int curSlot = -1;
  Run([&](CMacroDlg& d) {
    Choose(d, kMacroList, 1);
    Choose(d, kMacroList, 2);
    mode = ShownItem(d, kModeList);
    first = MacroDlg::SlotText(d, 0);
    // Neither typed keys nor clicks change anything until a mode is chosen.
    MacroDlg::Type(d, edtest::kB);
    MacroDlg::ClickSlot(d, 3);
    curSlot = d.m_nCurSlot;
  });
  EXPECT_EQ(mode, QString());
  EXPECT_EQ(first, QStringLiteral("A"));
  // The slot click still sets m_nCurSlot to 3, though no byte is written.
  EXPECT_EQ(curSlot, 3);
  EXPECT_TRUE(std::all_of(odd + 1, odd + 32, [](std::uint8_t b) { return b == 0x05; }));
  EXPECT_EQ(odd[0], 7);
}

// ---- Mode changes.

TEST_F(MacroDlg, ChoosingAModeRewritesOnlyTheModeByteAndSlotZero) {
  std::uint8_t* r = Record(0);
  std::fill(r, r + 32, 0);
  r[1] = 0x1E;  // "1" as a key, 30 as a timeout
  r[2] = 0x04;
  r[20] = 0x05;
  std::vector<QStringList> texts;
  std::vector<std::uint8_t> modeBytes;
  std::vector<bool> lastShown;
  std::vector<QWidget*> focus;
  QWidget* close = nullptr;
  Run([&](CMacroDlg& d) {
    close = Control(d, kClose);
    // Slot 0 shows 0x1E as "3000 ms" in the Cell modes (3 and 2) and as the key "1" in the others;
    // slots 1 and 19 show bytes 2 and 20 as keys in all four.
    for (int mode : {3, 0, 2, 1}) {
      // The focus starts on the mode list each time, so the check below shows the choice moving it
      // to Close.
      Control(d, kModeList)->setFocus();
      Choose(d, kModeList, mode);
      modeBytes.push_back(r[0]);
      texts.push_back(Texts(d, 0, 1) << MacroDlg::SlotText(d, 19));
      lastShown.push_back(MacroDlg::SlotShown(d, 16) && MacroDlg::SlotShown(d, 30));
      focus.push_back(FocusOf(d));
    }
  });
  EXPECT_EQ(modeBytes, (std::vector<std::uint8_t>{3, 0, 2, 1}));
  EXPECT_EQ(texts[0], (QStringList{"3000 ms", "A", "B"}));  // slot 1 keeps its text
  EXPECT_EQ(texts[1], (QStringList{"1", "A", "B"}));
  EXPECT_EQ(texts[2], (QStringList{"3000 ms", "A", "B"}));
  EXPECT_EQ(texts[3], (QStringList{"1", "A", "B"}));
  // Only Cell Extend hides slots 16 and 30.
  EXPECT_EQ(lastShown, (std::vector<bool>{false, true, true, true}));
  EXPECT_EQ(focus, (std::vector<QWidget*>(4, close)));
  EXPECT_EQ(r[1], 0x1E);
  EXPECT_EQ(r[2], 0x04);
}

// A key typed before the selection does not stop the selection from moving the focus to Close and
// setting m_nCurSlot back to 0.
TEST_F(MacroDlg, AMacroSelectionPutsTheFocusOnCloseAndStartsAtSlotZero) {
  QWidget* focus = nullptr;
  QWidget* close = nullptr;
  int curSlot = -1;
  Run([&](CMacroDlg& d) {
    MacroDlg::Type(d, edtest::kA);
    Choose(d, kMacroList, 9);
    focus = FocusOf(d);
    close = Control(d, kClose);
    curSlot = d.m_nCurSlot;
  });
  EXPECT_EQ(focus, close);
  EXPECT_EQ(curSlot, 0);
  EXPECT_EQ(Record(9)[0], 0);  // erased, then zeroed by the selection
}

// ---- Clear.

TEST_F(MacroDlg, ClearEmptiesTheRecordAndTurnsTypingBackOn) {
  std::uint8_t* r = Record(6);
  std::fill(r, r + 32, 0x2C);
  r[0] = 3;
  QString mode;
  QStringList texts;
  bool allShown = true;
  QWidget* focus = nullptr;
  QWidget* slot0 = nullptr;
  std::array<std::uint8_t, 8> down{};
  std::uint8_t typingOff = 9;
  Run([&](CMacroDlg& d) {
    Choose(d, kMacroList, 6);
    // The Cell time dialog that the slot 0 click opens is cancelled at once.
    edtest::OnSlotDialog<CCellTimeDlg>([](CCellTimeDlg& t) { t.EndDialog(IDCANCEL); });
    MacroDlg::ClickSlot(d, 0);  // typing is now off
    Click(d, kClear);
    mode = ShownItem(d, kModeList);
    texts = Texts(d, 0, 30);
    for (int s = 0; s < 31; ++s) allShown = allShown && MacroDlg::SlotShown(d, s);
    focus = FocusOf(d);
    slot0 = Control(d, 2001);
    down = d.m_bModifierDown;
    typingOff = d.m_bTypingOff;
    MacroDlg::Type(d, edtest::kA);  // typing works again, from slot 0
  });
  EXPECT_EQ(mode, QStringLiteral("Stable"));
  EXPECT_EQ(texts, QStringList(QVector<QString>(31, QString())));
  EXPECT_TRUE(allShown);
  EXPECT_EQ(focus, slot0);
  EXPECT_EQ(down, (std::array<std::uint8_t, 8>{}));
  EXPECT_EQ(typingOff, 0);
  // After Clear, the A typed at the end lands in byte 1 as 0x04 with byte 0 still 0, so typing
  // restarts at slot 0 in Stable mode.
  EXPECT_EQ(r[0], 0);
  EXPECT_EQ(r[1], 0x04);
  EXPECT_TRUE(std::all_of(r + 2, r + 32, [](std::uint8_t b) { return b == 0; }));
}

// ---- Ending the dialog.

TEST_F(MacroDlg, CloseTurnsEveryErasedRecordIntoZeros) {
  std::uint8_t* kept = Record(100);
  std::fill(kept, kept + 32, 0x07);
  kept[0] = 2;
  Record(101)[0] = 0xFF;
  Record(101)[5] = 0x04;  // still erased: its mode byte says so
  const int result = Run([](CMacroDlg& d) { Click(d, kClose); });
  EXPECT_EQ(result, IDCLOSE);
  for (int n : {0, 1, 101, 175})
    EXPECT_TRUE(std::all_of(Record(n), Record(n) + 32, [](std::uint8_t b) { return b == 0; })) << n;
  EXPECT_TRUE(std::all_of(kept + 1, kept + 32, [](std::uint8_t b) { return b == 0x07; }));
  EXPECT_EQ(kept[0], 2);
}

// The typed B is written to the image at once and stays after Escape ends the editor with
// IDCANCEL, but record 1 keeps its 0xFF mode byte, unlike on Close.
TEST_F(MacroDlg, EscWithTypingOffCancelsAndKeepsEditsButNotTheConversion) {
  const int result = Run([](CMacroDlg& d) {
    MacroDlg::Type(d, edtest::kB);  // typed into slot 0 of macro 0
    edtest::OnSlotDialog<CKeyEventSimpleDlg>([](CKeyEventSimpleDlg& k) { k.EndDialog(IDCANCEL); });
    MacroDlg::ClickSlot(d, 4);
    MacroDlg::Type(d, edtest::kEscape);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(Slot(0, 0), 0x05);
  EXPECT_EQ(Record(1)[0], 0xFF);  // not converted
}

// Closing the window gives IDCANCEL and leaves record 7 with its 0xFF mode byte.
TEST_F(MacroDlg, TheCloseBoxCancels) {
  const int result = Run([](CMacroDlg& d) { d.GetWidget()->close(); });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(Record(7)[0], 0xFF);
}

// Uses no fixture, so m_pImage is never set; typing, Clear and Close still run and the dialog ends
// with IDCLOSE.
TEST(MacroDlgWithoutImage, OpensAndClosesWithoutTouchingAnything) {
  CMacroDlg dialog;
  const int result = edtest::RunModal<CMacroDlg>(dialog, [](CMacroDlg& d) {
    MacroDlg::Type(d, edtest::kA);
    Click(d, kClear);
    Click(d, kClose);
  });
  EXPECT_EQ(result, IDCLOSE);
}

}  // namespace
