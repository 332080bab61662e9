/*
 * Tests the full key selection dialog: which rows its modifier, key and macro lists show for a
 * starting code, which code and label OK builds from the choices, how Cancel ends it, where the
 * focus goes after a choice, and how key presses are captured into the key list. Each test runs
 * the dialog modally through edtest::RunModal. It acts on the dialog in the script while it is
 * open and checks the results after it has closed. The parameterized cases carry PrintTo so that a
 * failure reads as codes.
 */
#include "solva_editor/dialogs/key_event_dlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <cstdint>
#include <vector>

#include "tests/platform/ui/ui_test_support.h"
#include "tests/solva_editor/dialogs/key_dialog_support.h"
#include "tests/solva_editor/modal_script.h"
#include "tests/support/case_name.h"

namespace {

using edtest::Control;
using edtest::FocusOf;

using edtest::kCancel;
using edtest::kKeyList;
using edtest::kOk;
// Control ids of the macro and modifier lists; the key list, OK and Cancel ids come from the
// shared support header.
constexpr int kMacroList = 1016;
constexpr int kModifierList = 1017;

// Text of the selected row, or an empty string when a list has no selection, which is what a
// case's nullptr is compared against.
QString Shown(const CKeyEventDlg& d, int list) { return edtest::ShownItem(d, list); }

// ---- Set-up: what the three lists show for an initial code.

struct SetUpCase {
  // Written to m_wInitCode before the dialog opens.
  std::uint16_t init;
  const char* modifier;  // nullptr: no selection
  const char* key;
  const char* macro;
};

// gtest prints a failing parameter with this, showing the code in four hex digits and each
// expected text quoted.
void PrintTo(const SetUpCase& c, std::ostream* os) {
  *os << "code " << testsupport::Hex(c.init, 4) << ": modifier " << testsupport::Quoted(c.modifier) << ", key "
      << testsupport::Quoted(c.key) << ", macro " << testsupport::Quoted(c.macro);
}

class KeyEventDlgSetUp : public ::testing::TestWithParam<SetUpCase> {};

// The lists are read inside the script, while the dialog is still up. The expected lambda turns a
// nullptr into the empty string that Shown gives for a list without a selection.
TEST_P(KeyEventDlgSetUp, ListsShowTheCodeByItsClass) {
  const SetUpCase& c = GetParam();
  CKeyEventDlg dialog;
  dialog.m_wInitCode = c.init;
  QString modifier, key, macro;
  edtest::RunModal<CKeyEventDlg>(dialog, [&](CKeyEventDlg& d) {
    modifier = Shown(d, kModifierList);
    key = Shown(d, kKeyList);
    macro = Shown(d, kMacroList);
  });
  auto expected = [](const char* text) { return text ? QString::fromUtf8(text) : QString(); };
  EXPECT_EQ(modifier, expected(c.modifier));
  EXPECT_EQ(key, expected(c.key));
  EXPECT_EQ(macro, expected(c.macro));
}

// The high byte picks the class. 0x02 is a macro whose low byte is its number, so 0x0203 shows
// "Macro #3", 0x02AF shows the last one, "Macro #175", and 0x02B0 shows nothing. 0xE0 to 0xE7 are
// the modifiers L-CTRL to R-GUI with the low byte as key, so 0xE5E1 shows R-Shift and the
// LeftShift row. 0x01, 0x03 and 0x04 name a row by the whole code. Any other high byte, such as
// 0x05 or 0xE8, shows no modifier and the row of the low byte.
INSTANTIATE_TEST_SUITE_P(
    Codes, KeyEventDlgSetUp,
    ::testing::Values(SetUpCase{0xFFFF, "None", "None", "None"}, SetUpCase{0x0203, "None", "None", "Macro #3"},
                      SetUpCase{0x0200, "None", "None", "Macro #0"}, SetUpCase{0x02AF, "None", "None", "Macro #175"},
                      SetUpCase{0x02B0, "None", "None", nullptr},  // past the last macro: nothing
                      SetUpCase{0xE004, "L-CTRL", "Keyboard a and A", "None"},
                      SetUpCase{0xE7FF, "R-GUI", "FN1", "None"},
                      SetUpCase{0xE5E1, "R-Shift", "Keyboard LeftShift", "None"},
                      SetUpCase{0x0004, "None", "Keyboard a and A", "None"},
                      SetUpCase{0x009E, "None", "Keyboard Return", "None"},
                      SetUpCase{0x00A5, "None", "None", "None"},  // a plain code without a row
                      SetUpCase{0x0000, "None", "None", "None"}, SetUpCase{0x0405, "None", "DAC0 dimm up", "None"},
                      SetUpCase{0x0100, "None", "Play", "None"}, SetUpCase{0x011F, "None", "Find", "None"},
                      SetUpCase{0x0317, "None", "Mouse Button 8", "None"},
                      SetUpCase{0x0409, "None", "None", "None"},                      // a class code without a row
                      SetUpCase{0x0599, "None", "Keyboard Alternate Erase", "None"},  // no modifier byte
                      SetUpCase{0xE8FF, "None", "FN1", "None"}),
    [](const ::testing::TestParamInfo<SetUpCase>& info) {
      // Names each case by its index and its starting code in four hex digits, so every instance
      // gets a distinct, readable name.
      return testsupport::CaseName(info.index, "Code", info.param.init, 4);
    });

// 0xFFFF starts every list on "None". The key list has 333 rows, with FN1 at 239 followed by the
// first whole-code row, "Play". The modifier list has nine items. The macro list has "None" plus
// 176 macros numbered from 0, 177 items in all.
TEST(KeyEventDlg, ListsHoldTheVocabularyModifiersAndMacros) {
  CKeyEventDlg dialog;
  dialog.m_wInitCode = 0xFFFF;
  edtest::RunModal<CKeyEventDlg>(dialog, [](CKeyEventDlg& d) {
    auto* key = qobject_cast<QComboBox*>(Control(d, kKeyList));
    auto* modifier = qobject_cast<QComboBox*>(Control(d, kModifierList));
    auto* macro = qobject_cast<QComboBox*>(Control(d, kMacroList));
    ASSERT_EQ(key->count(), 333);
    EXPECT_EQ(key->itemText(1), QStringLiteral("Keyboard a and A"));
    EXPECT_EQ(key->itemText(239), QStringLiteral("FN1"));
    EXPECT_EQ(key->itemText(240), QStringLiteral("Play"));
    EXPECT_EQ(key->itemText(332), QStringLiteral("PWM2 toggle (Rev. 101B)"));
    const QStringList modifiers = {"None",   "L-CTRL",  "L-Shift", "L-ALT", "L-GUI",
                                   "R-CTRL", "R-Shift", "R-ALT",   "R-GUI"};
    ASSERT_EQ(modifier->count(), modifiers.size());
    for (int i = 0; i < modifiers.size(); ++i) EXPECT_EQ(modifier->itemText(i), modifiers[i]);
    ASSERT_EQ(macro->count(), 177);
    EXPECT_EQ(macro->itemText(0), QStringLiteral("None"));
    for (int n = 0; n < 176; ++n) EXPECT_EQ(macro->itemText(n + 1), QStringLiteral("Macro #%1").arg(n));
  });
}

// Opening with the focus on OK is what lets a captured Space press OK in the Space tests below.
TEST(KeyEventDlg, FocusStartsOnOk) {
  CKeyEventDlg dialog;
  dialog.m_wInitCode = 0xFFFF;
  QWidget* focus = nullptr;
  QWidget* ok = nullptr;
  edtest::RunModal<CKeyEventDlg>(dialog, [&](CKeyEventDlg& d) {
    focus = FocusOf(d);
    ok = Control(d, kOk);
  });
  EXPECT_NE(ok, nullptr);
  EXPECT_EQ(focus, ok);
}

// ---- OK: the code and label a choice gives.

struct OkCase {
  // Written to m_wInitCode before the dialog opens.
  std::uint16_t init;
  int modifierItem;  // -1: leave as shown
  int keyRow;        // -1: leave as shown
  int macroItem;     // -1: leave as shown
  // m_wKeyCode expected after OK.
  std::uint16_t code;
  const char* label;  // the label after OK (the preset "kept" when unchanged)
};

void PrintTo(const OkCase& c, std::ostream* os) {
  *os << "code " << testsupport::Hex(c.init, 4) << ", chosen modifier item " << c.modifierItem << ", key row "
      << c.keyRow << ", macro item " << c.macroItem << ": gives " << testsupport::Hex(c.code, 4) << ", label "
      << testsupport::Quoted(c.label);
}

class KeyEventDlgOk : public ::testing::TestWithParam<OkCase> {};

// The label is preset to "kept" so a case can tell a label that OK writes from one it leaves
// alone. Choices are made in the order modifier, key, macro through edtest::Choose, which also
// emits activated, as a pick from the open list does.
TEST_P(KeyEventDlgOk, GivesTheComposedCode) {
  const OkCase& c = GetParam();
  CKeyEventDlg dialog;
  dialog.m_wInitCode = c.init;
  dialog.m_strLabel = QStringLiteral("kept");
  const int result = edtest::RunModal<CKeyEventDlg>(dialog, [&](CKeyEventDlg& d) {
    if (c.modifierItem >= 0) edtest::Choose(d, kModifierList, c.modifierItem);
    if (c.keyRow >= 0) edtest::Choose(d, kKeyList, c.keyRow);
    if (c.macroItem >= 0) edtest::Choose(d, kMacroList, c.macroItem);
    edtest::Click(d, kOk);
  });
  ASSERT_EQ(result, IDOK);
  EXPECT_EQ(dialog.m_wKeyCode, c.code);
  EXPECT_EQ(dialog.m_strLabel, QString::fromUtf8(c.label));
}

// Rows: 1 "Keyboard a and A" (0x04), 2 "Keyboard b and B", 41 "Keyboard SPACE",
// 239 "FN1", 240 "Play", 293 "DAC0 dimm up"; modifier items: 1 L-CTRL ... 6 R-Shift.
INSTANTIATE_TEST_SUITE_P(
    Choices, KeyEventDlgOk,
    ::testing::Values(OkCase{0xFFFF, -1, -1, -1, 0xFFFF, ""}, OkCase{0x0203, -1, -1, -1, 0x0203, "kept"},
                      OkCase{0x0203, -1, 2, -1, 0x0203, "kept"},  // the macro wins over the key list
                      OkCase{0x0203, 1, 2, 0, 0xE005, "B"},       // macro back to "None": key and modifier count
                      OkCase{0xE004, -1, -1, -1, 0xE004, "A"}, OkCase{0x0405, -1, -1, -1, 0x0405, "DAC0\nOff"},
                      OkCase{0x0405, 1, -1, -1, 0x0405, "DAC0\nOff"},  // no modifier on an LED code
                      OkCase{0xFFFF, 6, 240, -1, 0x0100, "Play"},
                      OkCase{0xFFFF, 1, 0, -1, 0xFFFF, ""},  // "None" with a modifier
                      OkCase{0xFFFF, 8, 239, -1, 0xE7FF, "FN1"}, OkCase{0xFFFF, -1, -1, 176, 0x02AF, "kept"},
                      OkCase{0x02B0, -1, -1, -1, 0xFFFF, ""},  // no macro selected: the key list counts
                      OkCase{0x0599, -1, -1, -1, 0x0099, "AltErase"}),
    [](const ::testing::TestParamInfo<OkCase>& info) {
      // Cases are named by the code they expect. Worked examples: 0x0203 with modifier 1, row 2
      // and macro 0 turns the macro off, so L-CTRL's 0xE0 and row b's 0x05 make 0xE005, labelled
      // "B". Modifier 6 with Play gives 0x0100, because a whole-code row takes no modifier. 0x0599
      // keeps only its low byte, giving 0x0099.
      return testsupport::CaseName(info.index, "Gives", info.param.code, 4);
    });

// Both the Cancel button and closing the window give IDCANCEL, and m_wKeyCode stays 0 although the
// dialog opened on 0xE004, so no code is written back.
TEST(KeyEventDlg, CancelAndTheCloseBoxGiveCancel) {
  for (bool closeBox : {false, true}) {
    CKeyEventDlg dialog;
    dialog.m_wInitCode = 0xE004;
    const int result = edtest::RunModal<CKeyEventDlg>(dialog, [&](CKeyEventDlg& d) {
      if (closeBox)
        d.GetWidget()->close();
      else
        edtest::Click(d, kCancel);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.m_wKeyCode, 0);
  }
}

// ---- Focus after a list change.

TEST(KeyEventDlg, AChoiceInTheModifierOrMacroListMovesTheFocusToCancel) {
  // A pick in either of these lists puts the focus on Cancel rather than on the list; choosing
  // item 2 is enough to show it.
  for (int list : {kModifierList, kMacroList}) {
    CKeyEventDlg dialog;
    dialog.m_wInitCode = 0xFFFF;
    QWidget* focus = nullptr;
    QWidget* cancel = nullptr;
    edtest::RunModal<CKeyEventDlg>(dialog, [&](CKeyEventDlg& d) {
      Control(d, list)->setFocus();
      edtest::Choose(d, list, 2);
      focus = FocusOf(d);
      cancel = Control(d, kCancel);
    });
    EXPECT_EQ(focus, cancel) << list;
  }
}

// Unlike a pick in the other two lists, a pick in the key list leaves the focus on the list
// itself.
TEST(KeyEventDlg, AChoiceInTheKeyListLeavesTheFocus) {
  CKeyEventDlg dialog;
  dialog.m_wInitCode = 0xFFFF;
  QWidget* focus = nullptr;
  QWidget* key = nullptr;
  edtest::RunModal<CKeyEventDlg>(dialog, [&](CKeyEventDlg& d) {
    key = Control(d, kKeyList);
    key->setFocus();
    edtest::Choose(d, kKeyList, 5);
    focus = FocusOf(d);
  });
  EXPECT_EQ(focus, key);
}

// ---- Key capture.

TEST(KeyEventDlg, AReleasedKeySelectsItsRowAndLeavesTheOtherLists) {
  // Each key is tapped on the focused widget and the key list is read right after. Every key,
  // modifier keys included, selects the row of its scan code, and F13 selects "None". The modifier
  // and macro lists keep what 0xE004 set up.
  CKeyEventDlg dialog;
  dialog.m_wInitCode = 0xE004;
  dialog.m_strLabel = QStringLiteral("kept");
  std::vector<QString> keys;
  QString modifier;
  QString macro;
  edtest::RunModal<CKeyEventDlg>(dialog, [&](CKeyEventDlg& d) {
    for (const edtest::PcKey& k : edtest::CaptureKeys()) {
      edtest::TapPcKey(FocusOf(d), k);
      keys.push_back(Shown(d, kKeyList));
    }
    modifier = Shown(d, kModifierList);
    macro = Shown(d, kMacroList);
  });
  // CaptureKeys builds a fresh list in the same order on each call, so it also serves as the
  // expectations.
  const std::vector<edtest::PcKey> pcKeys = edtest::CaptureKeys();
  ASSERT_EQ(keys.size(), pcKeys.size());
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i], QString::fromUtf8(pcKeys[i].rowName)) << i;
  EXPECT_EQ(modifier, QStringLiteral("L-CTRL"));
  EXPECT_EQ(macro, QStringLiteral("None"));
}

// Tab, Enter and Escape select their rows instead of moving the focus or ending the dialog, and
// the focus stays on OK after each. kLeftOpen means the dialog was still open when the script
// returned.
TEST(KeyEventDlg, TabEnterAndEscapeAreCapturedLikeAnyKey) {
  CKeyEventDlg dialog;
  dialog.m_wInitCode = 0xFFFF;
  QWidget* ok = nullptr;
  std::vector<QString> keys;
  std::vector<QWidget*> focus;
  const int result = edtest::RunModal<CKeyEventDlg>(dialog, [&](CKeyEventDlg& d) {
    ok = Control(d, kOk);
    for (const edtest::PcKey& k : {edtest::kTab, edtest::kEnter, edtest::kEscape}) {
      edtest::TapPcKey(FocusOf(d), k);
      keys.push_back(Shown(d, kKeyList));
      focus.push_back(FocusOf(d));
    }
  });
  EXPECT_EQ(result, edtest::kLeftOpen);  // neither Enter nor Esc ended it
  EXPECT_EQ(keys, (std::vector<QString>{"Keyboard Tab", "Keyboard Return", "Keyboard ESCAPE"}));
  EXPECT_EQ(focus, (std::vector<QWidget*>{ok, ok, ok}));
}

// Down on the focused modifier list moves it from None to L-CTRL, and the same press is also
// captured as "Keyboard DownArrow" in the key list.
TEST(KeyEventDlg, ArrowKeysStillMoveTheFocusedList) {
  CKeyEventDlg dialog;
  dialog.m_wInitCode = 0xFFFF;
  QString modifier;
  QString key;
  edtest::RunModal<CKeyEventDlg>(dialog, [&](CKeyEventDlg& d) {
    Control(d, kModifierList)->setFocus();
    edtest::TapPcKey(FocusOf(d), edtest::kDown);
    modifier = Shown(d, kModifierList);
    key = Shown(d, kKeyList);
  });
  EXPECT_EQ(modifier, QStringLiteral("L-CTRL"));
  EXPECT_EQ(key, QStringLiteral("Keyboard DownArrow"));
}

// An arrow key reaches the focused push button, which does nothing with it:
// the key list shows the arrow's row and the focus stays where it was.
TEST(KeyEventDlg, ArrowKeysLeaveTheFocusOnTheButton) {
  // Runs once with the focus on OK and once with it on Cancel.
  for (int button : {kOk, kCancel}) {
    CKeyEventDlg dialog;
    dialog.m_wInitCode = 0xFFFF;
    std::vector<QString> keys;
    std::vector<QWidget*> focus;
    QWidget* expected = nullptr;
    const int result = edtest::RunModal<CKeyEventDlg>(dialog, [&](CKeyEventDlg& d) {
      expected = Control(d, button);
      expected->setFocus();
      for (const edtest::PcKey& arrow : edtest::kArrowKeys) {
        edtest::TapPcKey(FocusOf(d), arrow);
        keys.push_back(Shown(d, kKeyList));
        focus.push_back(FocusOf(d));
      }
    });
    EXPECT_EQ(result, edtest::kLeftOpen) << button;
    EXPECT_EQ(keys, (std::vector<QString>{"Keyboard UpArrow", "Keyboard DownArrow", "Keyboard LeftArrow",
                                          "Keyboard RightArrow"}))
        << button;
    EXPECT_EQ(focus, std::vector<QWidget*>(4, expected)) << button;
  }
}

// Down is captured and leaves the focus on OK. Space is then captured too and presses OK, so the
// code is Space's 0x002C with no modifier.
TEST(KeyEventDlg, DownThenSpaceOnOkChoosesSpace) {
  CKeyEventDlg dialog;
  dialog.m_wInitCode = 0xFFFF;
  const int result = edtest::RunModal<CKeyEventDlg>(dialog, [](CKeyEventDlg& d) {
    edtest::TapPcKey(FocusOf(d), edtest::kDown);
    edtest::TapPcKey(FocusOf(d), edtest::kSpace);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.m_wKeyCode, 0x002C);
  EXPECT_EQ(dialog.m_strLabel, QStringLiteral("Space"));
}

// The shown modifier L-CTRL (0xE0) joins Space's 0x2C, giving 0xE02C.
TEST(KeyEventDlg, SpaceInAFreshDialogChoosesSpaceAndPressesOk) {
  CKeyEventDlg dialog;
  dialog.m_wInitCode = 0xE004;  // "L-CTRL" shown
  const int result =
      edtest::RunModal<CKeyEventDlg>(dialog, [](CKeyEventDlg& d) { edtest::TapPcKey(FocusOf(d), edtest::kSpace); });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.m_wKeyCode, 0xE02C);
  EXPECT_EQ(dialog.m_strLabel, QStringLiteral("Space"));
}

// A selected macro takes precedence over the captured Space, so 0x0207 comes back unchanged.
TEST(KeyEventDlg, SpaceWithAMacroChosenKeepsTheMacro) {
  CKeyEventDlg dialog;
  dialog.m_wInitCode = 0x0207;
  const int result =
      edtest::RunModal<CKeyEventDlg>(dialog, [](CKeyEventDlg& d) { edtest::TapPcKey(FocusOf(d), edtest::kSpace); });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.m_wKeyCode, 0x0207);
}

// The modifier pick moves the focus to Cancel, so the Space that follows presses Cancel.
TEST(KeyEventDlg, SpaceAfterAListChoiceCancels) {
  CKeyEventDlg dialog;
  dialog.m_wInitCode = 0xFFFF;
  const int result = edtest::RunModal<CKeyEventDlg>(dialog, [](CKeyEventDlg& d) {
    edtest::Choose(d, kModifierList, 1);
    edtest::TapPcKey(FocusOf(d), edtest::kSpace);
  });
  EXPECT_EQ(result, IDCANCEL);
}

}  // namespace
