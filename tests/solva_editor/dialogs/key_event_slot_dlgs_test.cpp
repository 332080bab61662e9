// The two key dialogs of the macro slots: "Select key" and "Key select for
// ext. cell mode".
#include <gtest/gtest.h>

#include <QComboBox>
#include <algorithm>
#include <cstdint>

#include "solva_editor/dialogs/key_event_cell_ext.h"
#include "solva_editor/dialogs/key_event_simple_dlg.h"
#include "tests/solva_editor/dialogs/key_dialog_support.h"
#include "tests/solva_editor/modal_script.h"
#include "tests/support/case_name.h"

namespace {

using edtest::Control;
using edtest::FocusOf;

using edtest::kCancel;
using edtest::kKeyList;
using edtest::kOk;
// Id of the "L CTRL" check box; the eight modifier boxes take consecutive ids, so box kFirstBox +
// k stands for bit k of the modifier mask, which every loop over k below relies on.
constexpr int kFirstBox = 1006;
// Captions the template must give boxes 1006 to 1013, in bit order from bit 0 to bit 7.
const char* const kBoxTexts[8] = {"L CTRL", "L Shift", "L ALT", "L GUI", "R CTRL", "R Shift", "R ALT", "R GUI"};

// ---- CKeyEventSimpleDlg

struct SimpleSetUp {
  // Word put into m_wInitCode before opening; the cases show only its low byte picks the row, so
  // 0x0104 shows the same row as 0x0004.
  std::uint16_t init;
  // Row text the key list must show once the dialog is open.
  const char* shown;
};

// Lets gtest print a case as its code in four hex digits and the expected row text, so a failing
// case names its input.
void PrintTo(const SimpleSetUp& c, std::ostream* os) {
  *os << "code " << testsupport::Hex(c.init, 4) << ": shows " << testsupport::Quoted(c.shown);
}

class SimpleDlgSetUp : public ::testing::TestWithParam<SimpleSetUp> {};

// The script reads the current row while the dialog is running; the comparison is made after
// RunModal returns.
TEST_P(SimpleDlgSetUp, ShowsTheSlotByte) {
  CKeyEventSimpleDlg dialog;
  dialog.m_wInitCode = GetParam().init;
  QString shown;
  edtest::RunModal<CKeyEventSimpleDlg>(dialog, [&](CKeyEventSimpleDlg& d) { shown = edtest::ShownItem(d, kKeyList); });
  EXPECT_EQ(shown, QString::fromUtf8(GetParam().shown));
}

// 0x0000, 0xFFFF and 0x00A5 all show "None", 0x00FF shows "FN1", and 0x0104 lands on the row of
// 0x0004 because the high byte is ignored.
INSTANTIATE_TEST_SUITE_P(Bytes, SimpleDlgSetUp,
                         ::testing::Values(SimpleSetUp{0x0000, "None"},  // a cleared slot
                                           SimpleSetUp{0x00FF, "FN1"}, SimpleSetUp{0xFFFF, "None"},
                                           SimpleSetUp{0x0004, "Keyboard a and A"},
                                           SimpleSetUp{0x0008, "Keyboard e and E"},
                                           SimpleSetUp{0x00E8, "Locking LeftControl"}, SimpleSetUp{0x00A5, "None"},
                                           SimpleSetUp{0x0104, "Keyboard a and A"}),
                         [](const ::testing::TestParamInfo<SimpleSetUp>& info) {
                           // Names each case after its index and its code in four hex digits.
                           return testsupport::CaseName(info.index, "Code", info.param.init, 4);
                         });  // only the low byte

// The key list must have 240 rows, from "None" at row 0 to "FN1" at the end, and must hold the
// focus when the dialog opens.
TEST(SimpleDlg, ListsTheSingleByteRowsAndStartsOnTheList) {
  CKeyEventSimpleDlg dialog;
  int count = 0;
  QString last;
  bool focusOnList = false;
  edtest::RunModal<CKeyEventSimpleDlg>(dialog, [&](CKeyEventSimpleDlg& d) {
    auto* list = qobject_cast<QComboBox*>(Control(d, kKeyList));
    count = list->count();
    // count - 1 is the last row: with 240 rows that is row 239, which SimpleDlgOk maps to 0x00FF.
    last = list->itemText(count - 1);
    focusOnList = FocusOf(d) == list;
  });
  EXPECT_EQ(count, 240);  // "None" to "FN1"
  EXPECT_EQ(last, QStringLiteral("FN1"));
  EXPECT_TRUE(focusOnList);
}

// One OK case: the row chosen and the m_wKeyCode and m_strLabel expected once OK ends the dialog.
struct SimpleOk {
  int row;
  std::uint16_t code;
  const char* label;
};

void PrintTo(const SimpleOk& c, std::ostream* os) {
  *os << "row " << c.row << ": gives " << testsupport::Hex(c.code, 4) << ", label " << testsupport::Quoted(c.label);
}

class SimpleDlgOk : public ::testing::TestWithParam<SimpleOk> {};

// Opens on code 0x0004, chooses the case's row, then clicks OK.
TEST_P(SimpleDlgOk, GivesTheWholeCodeAndLabel) {
  CKeyEventSimpleDlg dialog;
  dialog.m_wInitCode = 0x0004;
  const int result = edtest::RunModal<CKeyEventSimpleDlg>(dialog, [&](CKeyEventSimpleDlg& d) {
    edtest::Choose(d, kKeyList, GetParam().row);
    edtest::Click(d, kOk);
  });
  // ASSERT stops the case if OK did not end the dialog, since the outputs are only checked after
  // an IDOK result.
  ASSERT_EQ(result, IDOK);
  // The whole 16-bit code is compared, so row 0 must give 0xFFFF and not 0x0000.
  EXPECT_EQ(dialog.m_wKeyCode, GetParam().code);
  EXPECT_EQ(dialog.m_strLabel, QString::fromUtf8(GetParam().label));
}

// Row 0 ("None") gives 0xFFFF with an empty label; the labels are short names such as "L-Ctr", not
// the long row texts like "Keyboard a and A".
INSTANTIATE_TEST_SUITE_P(Rows, SimpleDlgOk,
                         ::testing::Values(SimpleOk{0, 0xFFFF, ""}, SimpleOk{1, 0x0004, "A"},
                                           SimpleOk{41, 0x002C, "Space"}, SimpleOk{208, 0x00E0, "L-Ctr"},
                                           SimpleOk{239, 0x00FF, "FN1"}),
                         [](const ::testing::TestParamInfo<SimpleOk>& info) {
                           // The row is named in two hex digits, so row 239 appears as EF.
                           return testsupport::CaseName(info.index, "Row", static_cast<unsigned>(info.param.row), 2);
                         });

// Taps five PC keys at whatever has the focus and records the row after each: a released key
// selects its row, and Enter and Escape only select rows instead of pressing OK or Cancel.
TEST(SimpleDlg, AReleasedKeyIsSelectedAndEnterOrEscDoNotEndIt) {
  CKeyEventSimpleDlg dialog;
  std::vector<QString> shown;
  const int result = edtest::RunModal<CKeyEventSimpleDlg>(dialog, [&](CKeyEventSimpleDlg& d) {
    // FocusOf is read again before each tap, so each key goes to wherever the focus is at that
    // moment.
    for (const edtest::PcKey& k : {edtest::kA, edtest::kEnter, edtest::kEscape, edtest::kRightAlt, edtest::kF13}) {
      edtest::TapPcKey(FocusOf(d), k);
      shown.push_back(edtest::ShownItem(d, kKeyList));
    }
  });
  // kLeftOpen is the expected result, since none of the five keys ended the dialog before the
  // script returned.
  EXPECT_EQ(result, edtest::kLeftOpen);
  // The last tap, kF13, leaves the list on "None".
  EXPECT_EQ(shown, (std::vector<QString>{"Keyboard a and A", "Keyboard Return", "Keyboard ESCAPE",
                                         "Keyboard RightAlt (Option)", "None"}));
}

// Runs a fresh dialog twice, ending it once with the Cancel button and once by closing its window;
// both must give IDCANCEL.
TEST(SimpleDlg, CancelAndCloseBoxGiveCancel) {
  for (bool closeBox : {false, true}) {
    CKeyEventSimpleDlg dialog;
    const int result = edtest::RunModal<CKeyEventSimpleDlg>(dialog, [&](CKeyEventSimpleDlg& d) {
      if (closeBox)
        d.GetWidget()->close();
      else
        edtest::Click(d, kCancel);
    });
    EXPECT_EQ(result, IDCANCEL);
  }
}

// ---- CKeyEventCellExt

struct CellExtSetUp {
  // Mask set before opening; bit k should tick box kFirstBox + k.
  std::uint8_t modifiers;
  // Byte that picks the key list's row.
  std::uint8_t usage;
  std::uint8_t ticked;  // bit k: box 1006 + k
  const char* shown;
};

// Prints a case as its two input bytes, the boxes expected ticked and the row text, all bytes in
// two hex digits.
void PrintTo(const CellExtSetUp& c, std::ostream* os) {
  *os << "modifiers " << testsupport::Hex(c.modifiers, 2) << ", usage " << testsupport::Hex(c.usage, 2)
      << ": boxes ticked " << testsupport::Hex(c.ticked, 2) << ", shows " << testsupport::Quoted(c.shown);
}

class CellExtDlgSetUp : public ::testing::TestWithParam<CellExtSetUp> {};

// Opens on the given pair, then reads the row and builds a mask from the eight boxes' tick states,
// bit k for box kFirstBox + k.
TEST_P(CellExtDlgSetUp, TicksTheMaskAndShowsTheUsage) {
  const CellExtSetUp& c = GetParam();
  CKeyEventCellExt dialog;
  dialog.m_nModifiers = c.modifiers;
  dialog.m_nUsage = c.usage;
  QString shown;
  std::uint8_t ticked = 0;
  edtest::RunModal<CKeyEventCellExt>(dialog, [&](CKeyEventCellExt& d) {
    shown = edtest::ShownItem(d, kKeyList);
    for (int k = 0; k < 8; ++k)
      if (edtest::IsTicked(d, kFirstBox + k)) ticked |= static_cast<std::uint8_t>(1u << k);
  });
  EXPECT_EQ(shown, QString::fromUtf8(c.shown));
  EXPECT_EQ(ticked, c.ticked);
}

// The pair 0xFF, 0xFF ticks nothing and shows "None", while mask 0xFF with usage 0x05 ticks all
// eight boxes, so only the full 0xFF pair counts as erased; usage 0xFF with mask 0x80 shows "FN1".
INSTANTIATE_TEST_SUITE_P(Pairs, CellExtDlgSetUp,
                         ::testing::Values(CellExtSetUp{0xFF, 0xFF, 0x00, "None"},  // an erased pair
                                           CellExtSetUp{0x11, 0x04, 0x11, "Keyboard a and A"},
                                           CellExtSetUp{0xFF, 0x05, 0xFF, "Keyboard b and B"},
                                           CellExtSetUp{0x80, 0xFF, 0x80, "FN1"},
                                           CellExtSetUp{0x00, 0x00, 0x00, "None"}),
                         [](const ::testing::TestParamInfo<CellExtSetUp>& info) {
                           // The case name puts modifiers in the high byte and usage in the low
                           // byte, so 0x11 and 0x04 give 1104.
                           return testsupport::CaseName(info.index, "Pair",
                                                        info.param.modifiers << 8 | info.param.usage, 4);
                         });

// Checks the template without running the dialog: the style has no WS_SYSMENU, so there is no
// close box, and each of the eight box ids is present with its caption in bit order.
TEST(CellExtDlg, TemplateBoxesInBitOrderAndNoCloseBox) {
  const ui::DialogTemplate t = KeyEventCellExtTemplate();
  EXPECT_FALSE(t.style & WS_SYSMENU);
  for (int k = 0; k < 8; ++k) {
    const auto it =
        std::find_if(t.items.begin(), t.items.end(), [k](const ui::DialogItem& i) { return i.id == kFirstBox + k; });
    // ASSERT here because reading it->text at end() would be undefined.
    ASSERT_NE(it, t.items.end());
    EXPECT_EQ(it->text, QString::fromLatin1(kBoxTexts[k]));
  }
}

// One OK case, always opened on the erased pair 0xFF, 0xFF, so every box starts unticked.
struct CellExtOk {
  std::uint8_t tick;  // boxes ticked on a fresh (erased) pair
  int row;
  std::uint8_t modifiers;
  std::uint8_t usage;
  const char* label;
};

void PrintTo(const CellExtOk& c, std::ostream* os) {
  *os << "boxes ticked " << testsupport::Hex(c.tick, 2) << ", row " << c.row << ": gives modifiers "
      << testsupport::Hex(c.modifiers, 2) << ", usage " << testsupport::Hex(c.usage, 2) << ", label "
      << testsupport::Quoted(c.label);
}

class CellExtDlgOk : public ::testing::TestWithParam<CellExtOk> {};

// Clicks each box whose bit is set in tick, chooses the row, then OK; the mask read back must
// equal the boxes clicked.
TEST_P(CellExtDlgOk, GivesMaskUsageAndLabel) {
  const CellExtOk& c = GetParam();
  CKeyEventCellExt dialog;
  dialog.m_nModifiers = 0xFF;
  dialog.m_nUsage = 0xFF;
  const int result = edtest::RunModal<CKeyEventCellExt>(dialog, [&](CKeyEventCellExt& d) {
    for (int k = 0; k < 8; ++k)
      if (c.tick & (1u << k)) edtest::Click(d, kFirstBox + k);
    edtest::Choose(d, kKeyList, c.row);
    edtest::Click(d, kOk);
  });
  ASSERT_EQ(result, IDOK);
  EXPECT_EQ(dialog.m_nModifiers, c.modifiers);
  EXPECT_EQ(dialog.m_nUsage, c.usage);
  EXPECT_EQ(dialog.m_strLabel, QString::fromUtf8(c.label));
}

// Unlike the simple dialog, row 0 ("None") gives usage 0x00, and the ticked boxes are kept
// alongside it (0x03 stays 0x03); row 239 gives 0xFF "FN1" and row 215 gives 0xE7 "R-Win".
INSTANTIATE_TEST_SUITE_P(Choices, CellExtDlgOk,
                         ::testing::Values(CellExtOk{0x00, 0, 0x00, 0x00, ""},  // "None": the empty pair
                                           CellExtOk{0x81, 1, 0x81, 0x04, "A"}, CellExtOk{0x03, 0, 0x03, 0x00, ""},
                                           CellExtOk{0x00, 239, 0x00, 0xFF, "FN1"},
                                           CellExtOk{0x20, 215, 0x20, 0xE7, "R-Win"}),
                         [](const ::testing::TestParamInfo<CellExtOk>& info) {
                           return testsupport::CaseName(info.index, "Gives",
                                                        info.param.modifiers << 8 | info.param.usage, 4);
                         });

// Starts with boxes 0 and 4 ticked (0x11); unticking box 0 and ticking box 2 leaves 0x04 | 0x10 =
// 0x14, so OK reads the mask from the boxes rather than from m_nModifiers.
TEST(CellExtDlg, OkRebuildsTheMaskFromTheBoxes) {
  CKeyEventCellExt dialog;
  dialog.m_nModifiers = 0x11;
  dialog.m_nUsage = 0x04;
  const int result = edtest::RunModal<CKeyEventCellExt>(dialog, [](CKeyEventCellExt& d) {
    edtest::Click(d, kFirstBox);      // L CTRL off
    edtest::Click(d, kFirstBox + 2);  // L ALT on
    edtest::Click(d, kOk);
  });
  ASSERT_EQ(result, IDOK);
  EXPECT_EQ(dialog.m_nModifiers, 0x14);
  EXPECT_EQ(dialog.m_nUsage, 0x04);
}

// With the focus on a box, a released Left Ctrl and then Escape move only the key list: no box
// changes and Escape does not cancel.
TEST(CellExtDlg, AReleasedKeyMovesOnlyTheKeyList) {
  CKeyEventCellExt dialog;
  dialog.m_nModifiers = 0x02;
  dialog.m_nUsage = 0x04;
  QString shown;
  std::uint8_t ticked = 0;
  const int result = edtest::RunModal<CKeyEventCellExt>(dialog, [&](CKeyEventCellExt& d) {
    // Puts the focus on a check box so the keys do not go to the list itself.
    Control(d, kFirstBox + 1)->setFocus();  // on the L Shift box
    edtest::TapPcKey(FocusOf(d), edtest::kLeftCtrl);
    edtest::TapPcKey(FocusOf(d), edtest::kEscape);
    shown = edtest::ShownItem(d, kKeyList);
    for (int k = 0; k < 8; ++k)
      if (edtest::IsTicked(d, kFirstBox + k)) ticked |= static_cast<std::uint8_t>(1u << k);
  });
  EXPECT_EQ(result, edtest::kLeftOpen);
  EXPECT_EQ(shown, QStringLiteral("Keyboard ESCAPE"));
  // Only bit 1, ticked from the 0x02 mask, remains; Left Ctrl ticked no box.
  EXPECT_EQ(ticked, 0x02);
}

// Space on a focused box does two things: the box toggles, so OK gives mask 0x10 for box 4, and
// the list selects Space, the row that gives 0x2C in the simple dialog.
TEST(CellExtDlg, SpaceOnABoxTogglesItAndSelectsSpace) {
  CKeyEventCellExt dialog;
  dialog.m_nModifiers = 0x00;
  dialog.m_nUsage = 0x04;
  const int result = edtest::RunModal<CKeyEventCellExt>(dialog, [&](CKeyEventCellExt& d) {
    Control(d, kFirstBox + 4)->setFocus();  // R CTRL
    edtest::TapPcKey(FocusOf(d), edtest::kSpace);
    edtest::Click(d, kOk);
  });
  ASSERT_EQ(result, IDOK);
  EXPECT_EQ(dialog.m_nModifiers, 0x10);
  EXPECT_EQ(dialog.m_nUsage, 0x2C);
}

// The arrow keys reach the focused button or check box, which do nothing
// with them; the key list shows the last arrow's row.
TEST(SlotKeyDlgs, ArrowKeysLeaveTheFocusOnButtonsAndBoxes) {
  // what and id go into the failure messages to name the dialog and the control the arrow was
  // tapped on.
  auto check = [](CDialog& d, int id, const char* what) {
    QWidget* control = Control(d, id);
    control->setFocus();
    for (const edtest::PcKey& arrow : edtest::kArrowKeys) {
      edtest::TapPcKey(FocusOf(d), arrow);
      EXPECT_EQ(FocusOf(d), control) << what << " " << id << ", " << arrow.rowName;
      EXPECT_EQ(edtest::ShownItem(d, kKeyList), QString::fromUtf8(arrow.rowName)) << what << " " << id;
    }
  };
  for (int id : {kOk, kCancel}) {
    CKeyEventSimpleDlg simple;
    simple.m_wInitCode = 0x0004;
    EXPECT_EQ(edtest::RunModal<CKeyEventSimpleDlg>(simple, [&](CKeyEventSimpleDlg& d) { check(d, id, "simple"); }),
              edtest::kLeftOpen);
  }
  // Besides OK and Cancel, checks the first and last boxes; kFirstBox + 7 is "R GUI".
  for (int id : {kOk, kCancel, kFirstBox, kFirstBox + 7}) {
    CKeyEventCellExt cell;
    cell.m_nModifiers = 0x00;
    cell.m_nUsage = 0x04;
    EXPECT_EQ(edtest::RunModal<CKeyEventCellExt>(cell, [&](CKeyEventCellExt& d) { check(d, id, "cell ext"); }),
              edtest::kLeftOpen);
    EXPECT_EQ(cell.m_nModifiers, 0x00);  // no box ticked by an arrow
  }
}

}  // namespace
