// Editing a macro slot by clicking it: the slot's dialog by mode, what OK
// stores and shows, Cancel, and direct typing switched off by the click.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <string>

#include "tests/chip/debug_capture.h"
#include "tests/solva_editor/dialogs/macro_dlg_support.h"

namespace {

using edtest::Choose;
using edtest::Click;
using edtest::kMacroList;
using edtest::kModeList;
using edtest::OnSlotDialog;
using MacroSlotEdit = edtest::MacroDlgTest;

// Control IDs inside the slot dialogs. In the Cell Extend dialog, the box kFirstBox + k stands for
// mask bit k.
constexpr int kKeyList = 1015;
constexpr int kOk = 1018;
constexpr int kTimeoutList = 1034;
constexpr int kFirstBox = 1006;

// Arms the "Select key" dialog: notes the row it opened on, chooses `row`, OK.
void AnswerKey(int row, int* openedOn = nullptr) {
  // The shown row is read before Choose changes it, so openedOn reports the row the slot's stored
  // byte selected.
  OnSlotDialog<CKeyEventSimpleDlg>([=](CKeyEventSimpleDlg& k) {
    if (openedOn) *openedOn = edtest::ShownIndex(k, kKeyList);
    Choose(k, kKeyList, row);
    Click(k, kOk);
  });
}

// Ends the next modal dialog, of whatever type, with IDCANCEL.
void CancelNext() {
  edtest::ScriptNextModal([](CDialog& d) { d.EndDialog(IDCANCEL); });
}

// Mode byte 0 and zeroed slots make record 0 an empty Stable macro. The slot's 0x05 decides the
// row the key dialog opens on, and OK stores the chosen row's low byte 0x04, which the button then
// reads as A.
TEST_F(MacroSlotEdit, StableSlotTakesTheChosenKeyLowByte) {
  Record(0)[0] = 0;
  std::fill(Record(0) + 1, Record(0) + 32, 0);
  Slot(0, 3) = 0x05;
  int openedOn = -1;
  QString text;
  Run([&](CMacroDlg& d) {
    AnswerKey(1, &openedOn);  // "Keyboard a and A"
    ClickSlot(d, 3);
    text = SlotText(d, 3);
  });
  EXPECT_EQ(openedOn, 2);  // the slot's byte 0x05, "Keyboard b and B"
  EXPECT_EQ(Slot(0, 3), 0x04);
  EXPECT_EQ(text, QStringLiteral("A"));
}

// Row 0 is the no-key choice: it stores 0x00 and the slot shows no text. That still holds after
// switching to macro 1 and back shows the record again.
TEST_F(MacroSlotEdit, NoneStoresTheEmptySlot) {
  QStringList texts;
  Run([&](CMacroDlg& d) {
    Slot(0, 0) = 0x04;
    AnswerKey(0);
    ClickSlot(d, 0);
    texts << SlotText(d, 0);
    Choose(d, kMacroList, 1);
    Choose(d, kMacroList, 0);
    texts << SlotText(d, 0);
  });
  EXPECT_EQ(Slot(0, 0), 0x00);
  EXPECT_EQ(texts, (QStringList{"", ""}));  // also after the macro is shown again
}

// Row 239 stores 0xFF, which the slot names FN1.
TEST_F(MacroSlotEdit, FnOneStoresFfAndReadsFnOne) {
  QString text;
  Run([&](CMacroDlg& d) {
    AnswerKey(239);
    ClickSlot(d, 1);
    text = SlotText(d, 1);
  });
  EXPECT_EQ(Slot(0, 1), 0xFF);
  EXPECT_EQ(text, QStringLiteral("FN1"));
}

// The same L-Ctrl row stores press 0xE0 in slot 0 and release 0xE8 in slot 1. The locking row's
// own byte 0xE8 is stored unchanged, yet its slot reads "Lock L-Ctrl", so two equal bytes show
// different texts.
TEST_F(MacroSlotEdit, TypingSlotsTurnModifierChoicesIntoPressAndRelease) {
  QStringList texts;
  Run([&](CMacroDlg& d) {
    Choose(d, kModeList, 1);
    AnswerKey(208);  // L-Ctrl
    ClickSlot(d, 0);
    AnswerKey(208);
    ClickSlot(d, 1);
    AnswerKey(216);  // "Locking LeftControl", 0xE8: stored as it is
    ClickSlot(d, 2);
    AnswerKey(1);
    ClickSlot(d, 3);
    for (int s = 0; s < 4; ++s) texts << SlotText(d, s);
  });
  EXPECT_EQ(Slot(0, 0), 0xE0);
  EXPECT_EQ(Slot(0, 1), 0xE8);
  EXPECT_EQ(Slot(0, 2), 0xE8);
  EXPECT_EQ(Slot(0, 3), 0x04);
  EXPECT_EQ(texts, (QStringList{"L-Ctr  Down", "L-Ctr  Up", "Lock L-Ctrl", "A"}));
}

// In Cell mode (mode row 2), slot 0 edits the timeout in byte 1. Item i of the 255 items stands
// for i * 100 ms: the dialog opens on the stored 7, and item 25 stores 25, shown as 2500 ms.
TEST_F(MacroSlotEdit, CellSlotZeroOpensTheTimeoutDialog) {
  QString title;
  int shownItem = -2;
  int itemCount = 0;
  QStringList items;
  QString text;
  Run([&](CMacroDlg& d) {
    Choose(d, kModeList, 2);
    Record(0)[1] = 7;
    OnSlotDialog<CCellTimeDlg>([&](CCellTimeDlg& t) {
      title = t.GetWidget()->windowTitle();
      shownItem = edtest::ShownIndex(t, kTimeoutList);
      auto* list = qobject_cast<QComboBox*>(t.GetDlgItem(kTimeoutList)->GetWidget());
      itemCount = list->count();
      items << list->itemText(0) << list->itemText(1) << list->itemText(254);
      Choose(t, kTimeoutList, 25);
      Click(t, kOk);
    });
    ClickSlot(d, 0);
    text = SlotText(d, 0);
  });
  EXPECT_EQ(title, QStringLiteral("Timeout"));
  EXPECT_EQ(shownItem, 7);
  EXPECT_EQ(itemCount, 255);
  EXPECT_EQ(items, (QStringList{"0ms", "100\nms", "25400\nms"}));
  EXPECT_EQ(Record(0)[1], 25);
  EXPECT_EQ(text, QStringLiteral("2500 ms"));
}

// The items stop at 254, so a stored 255 selects none (-1). OK with nothing chosen then leaves the
// byte at 255, shown as 25500 ms.
TEST_F(MacroSlotEdit, ATimeoutOfTwoHundredFiftyFiveShowsNoChoiceAndKeepsIt) {
  QString text;
  int shownItem = -2;
  Run([&](CMacroDlg& d) {
    Choose(d, kModeList, 3);
    Record(0)[1] = 255;
    OnSlotDialog<CCellTimeDlg>([&](CCellTimeDlg& t) {
      shownItem = edtest::ShownIndex(t, kTimeoutList);
      Click(t, kOk);
    });
    ClickSlot(d, 0);
    text = SlotText(d, 0);
  });
  EXPECT_EQ(shownItem, -1);
  EXPECT_EQ(Record(0)[1], 255);
  EXPECT_EQ(text, QStringLiteral("25500 ms"));
}

// In Cell mode, slot 1 is a plain key slot on byte 2. Row 41 stores 0x2C there, and the timeout
// byte stays 0.
TEST_F(MacroSlotEdit, CellSlotOneIsAKeySlot) {
  Run([&](CMacroDlg& d) {
    Choose(d, kModeList, 2);
    AnswerKey(41);
    ClickSlot(d, 1);
  });
  EXPECT_EQ(Slot(0, 1), 0x2C);
  EXPECT_EQ(Record(0)[2], 0x2C);  // slot 1 is byte 2
  EXPECT_EQ(Record(0)[1], 0x00);
}

// Pair 2 lives in bytes 4 (mask) and 5 (usage). The dialog opens with only box 1 ticked (0x02) and
// key b. Toggling boxes gives 0x01 | 0x80 = 0x81, stored together with A's 0x04.
TEST_F(MacroSlotEdit, CellExtendPairEditStoresMaskAndUsageAndTracesTheImage) {
  test::DebugCapture capture;
  std::uint8_t openedMask = 0;
  QString openedKey;
  QString text;
  Run([&](CMacroDlg& d) {
    Choose(d, kModeList, 3);
    Record(0)[4] = 0x02;  // pair 2: L-Shift + B
    Record(0)[5] = 0x05;
    OnSlotDialog<CKeyEventCellExt>([&](CKeyEventCellExt& c) {
      for (int k = 0; k < 8; ++k)
        if (edtest::IsTicked(c, kFirstBox + k)) openedMask |= static_cast<std::uint8_t>(1u << k);
      openedKey = edtest::ShownItem(c, kKeyList);
      Click(c, kFirstBox + 1);  // L Shift off
      Click(c, kFirstBox);      // L CTRL on
      Click(c, kFirstBox + 7);  // R GUI on
      Choose(c, kKeyList, 1);
      Click(c, kOk);
    });
    // Cleared right before the click, so the capture holds only the dump the edit writes, one line
    // per block.
    capture.lines.clear();
    ClickSlot(d, 2);
    text = SlotText(d, 2);
  });
  EXPECT_EQ(openedMask, 0x02);
  EXPECT_EQ(openedKey, QStringLiteral("Keyboard b and B"));
  EXPECT_EQ(Record(0)[4], 0x81);
  EXPECT_EQ(Record(0)[5], 0x04);
  EXPECT_EQ(text, QStringLiteral("L-CTRL + R-GUI + A"));
  // Every block of the image after the edit, numbered from 000.
  ASSERT_EQ(capture.lines.size(), 248u);
  // Each expected line is the block number in three digits, a colon, a space and the block's 32
  // bytes as lower-case hex, each followed by a space. For example, block 72's line starts "072:
  // ".
  for (int b = 0; b < 248; ++b) {
    char number[8];
    std::snprintf(number, sizeof number, "%03d: ", b);
    std::string expected = number;
    for (int i = 0; i < 32; ++i) {
      char pair[4];
      std::snprintf(pair, sizeof pair, "%02x ", image[32 * b + i]);
      expected += pair;
    }
    EXPECT_EQ(capture.lines[b], expected + "\n") << b;
  }
}

// Unticking the only modifier and choosing row 0 leaves mask 0 and no key. That stores 0x00 in
// both bytes and gives no text.
TEST_F(MacroSlotEdit, CellExtendNoneWithoutModifiersIsTheEmptyPair) {
  QString text;
  Run([&](CMacroDlg& d) {
    Choose(d, kModeList, 3);
    Record(0)[2] = 0x01;
    Record(0)[3] = 0x04;
    OnSlotDialog<CKeyEventCellExt>([&](CKeyEventCellExt& c) {
      Click(c, kFirstBox);  // L CTRL off
      Choose(c, kKeyList, 0);
      Click(c, kOk);
    });
    ClickSlot(d, 1);
    text = SlotText(d, 1);
  });
  EXPECT_EQ(Record(0)[2], 0x00);
  EXPECT_EQ(Record(0)[3], 0x00);
  EXPECT_EQ(text, QString());
}

// Cancel writes nothing, but the click has already turned typing off and made slot 5 current. The
// typed A is therefore dropped, and slot 5 still reads C from its 0x06.
TEST_F(MacroSlotEdit, CancelChangesNothingButTypingStaysOff) {
  Record(0)[0] = 0;
  std::fill(Record(0) + 1, Record(0) + 32, 0x06);
  std::uint8_t typingOff = 0;
  int curSlot = -1;
  QString text;
  Run([&](CMacroDlg& d) {
    CancelNext();
    ClickSlot(d, 5);
    typingOff = d.m_bTypingOff;
    curSlot = d.m_nCurSlot;
    Type(d, edtest::kA);
    text = SlotText(d, 5);
  });
  EXPECT_EQ(typingOff, 1);
  EXPECT_EQ(curSlot, 5);
  EXPECT_TRUE(std::all_of(Record(0) + 1, Record(0) + 32, [](std::uint8_t b) { return b == 0x06; }));
  EXPECT_EQ(text, QStringLiteral("C"));
}

// B tapped inside the slot dialog only selects b in its list. Only OK writes 0x05 to slot 2, and
// nothing is typed into slots 0 or 3.
TEST_F(MacroSlotEdit, KeysReleasedInTheSlotDialogAreNotTypedIntoSlots) {
  Run([&](CMacroDlg& d) {
    OnSlotDialog<CKeyEventSimpleDlg>([](CKeyEventSimpleDlg& k) {
      edtest::TapPcKey(edtest::FocusOf(k), edtest::kB);  // selects "b" in the slot dialog
      Click(k, kOk);
    });
    ClickSlot(d, 2);
  });
  EXPECT_EQ(Slot(0, 2), 0x05);
  EXPECT_EQ(Slot(0, 0), 0x00);
  EXPECT_EQ(Slot(0, 3), 0x00);
}

// Typing stays off through a change of macro and of mode, and only Clear turns it on again. B then
// goes into macro 1's slot 0, and the current slot moves from 0 to 1.
TEST_F(MacroSlotEdit, AfterAClickTypingStaysOffAcrossMacrosUntilClear) {
  std::vector<int> curSlots;
  Run([&](CMacroDlg& d) {
    CancelNext();
    ClickSlot(d, 0);
    Choose(d, kMacroList, 1);
    Type(d, edtest::kA);  // ignored
    curSlots.push_back(d.m_nCurSlot);
    Choose(d, kModeList, 1);
    Type(d, edtest::kA);  // still ignored
    Click(d, edtest::kClear);
    Type(d, edtest::kB);
    curSlots.push_back(d.m_nCurSlot);
  });
  EXPECT_EQ(curSlots, (std::vector<int>{0, 1}));
  EXPECT_EQ(Slot(1, 0), 0x05);
  EXPECT_EQ(Slot(0, 0), 0x00);
}

// The expected image is the test image with record 0 zeroed and its mode byte set to 3, as
// choosing Cell Extend leaves it.
TEST_F(MacroSlotEdit, CellExtendSlotsPastFifteenNeverTouchTheImage) {
  const chip::ConfigImage before = [&] {
    chip::ConfigImage copy = image;
    std::fill(copy.begin() + 0x900, copy.begin() + 0x920, 0);
    copy[0x900] = 3;
    return copy;
  }();
  Run([&](CMacroDlg& d) {
    Choose(d, kModeList, 3);
    // A hidden slot's button still sends its click when the program clicks it.
    d.SendMessage(WM_COMMAND, MAKEWPARAM(2001 + 20, BN_CLICKED), 0);
  });
  // Button 2001 + s is slot s, so the click on slot 20 must leave the image exactly as the mode
  // switch left it.
  EXPECT_EQ(image, before);
}

}  // namespace
