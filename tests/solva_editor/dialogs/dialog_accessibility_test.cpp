// The macro editor, the timeout dialog and the key dialogs as a screen reader
// gets them through Qt's accessibility interfaces: the role and name of every
// control, a macro slot named by its number and its content, and the name
// following every change of the slot.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "solva_editor/dialogs/key_event_dlg.h"
#include "tests/solva_editor/dialogs/macro_dlg_support.h"

namespace {

using edtest::Choose;
using edtest::Click;
using edtest::kClear;
using edtest::kMacroList;
using edtest::kModeList;
using edtest::OnSlotDialog;
using MacroDlg = edtest::MacroDlgTest;

constexpr int kSlots = 31;
constexpr int kTimeoutList = 1034;

// The role as AT-SPI calls it, for readable failures.
std::string RoleName(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Dialog:
      return "dialog";
    case QAccessible::Button:
      return "push button";
    case QAccessible::StaticText:
      return "label";
    case QAccessible::ComboBox:
      return "combo box";
    case QAccessible::CheckBox:
      return "check box";
    case QAccessible::List:
      return "list";
    case QAccessible::ListItem:
      return "list item";
    default:
      return "role " + std::to_string(static_cast<int>(role));
  }
}

// Role -> the names of the elements of that role.
using Names = std::map<std::string, std::multiset<std::string>>;

// The window and everything below it; a drop-down list's items are not
// searched (they are its value and its list, checked on their own).
void Collect(QAccessibleInterface* access, Names* names) {
  if (!access) return;
  (*names)[RoleName(access->role())].insert(access->text(QAccessible::Name).toStdString());
  if (access->role() == QAccessible::ComboBox) return;
  for (int i = 0; i < access->childCount(); ++i) Collect(access->child(i), names);
}

Names NamesOf(const CWnd& dialog) {
  Names names;
  Collect(QAccessible::queryAccessibleInterface(dialog.GetWidget()), &names);
  return names;
}

QAccessibleInterface* AccessOf(const CWnd& dialog, int id) {
  return QAccessible::queryAccessibleInterface(dialog.GetDlgItem(id)->GetWidget());
}

std::string NameOf(const CWnd& dialog, int id) {
  QAccessibleInterface* access = AccessOf(dialog, id);
  return access ? access->text(QAccessible::Name).toStdString() : "<no interface>";
}

// A slot as a sighted user reads its row: the number beside it, then its text.
std::string SlotName(int s, const std::string& content) {
  return "Slot " + std::to_string(s + 1) + ": " + (content.empty() ? "empty" : content);
}

std::vector<std::string> SlotNames(const CMacroDlg& d) {
  std::vector<std::string> names;
  for (int s = 0; s < kSlots; ++s) names.push_back(NameOf(d, edtest::kSlotButton0 + s));
  return names;
}

// The names of slots whose texts are `contents` (slot s shows contents[s]).
std::vector<std::string> ExpectedSlotNames(const std::vector<std::string>& contents) {
  std::vector<std::string> names;
  for (int s = 0; s < kSlots; ++s) names.push_back(SlotName(s, contents[s]));
  return names;
}

// ---- The whole dialogs ---------------------------------------------------

struct DialogCase {
  const char* caption;
  std::function<Names()> open;  // runs the dialog and reads its names
  Names expected;
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << '"' << c.caption << '"'; }

template <class Dialog>
Names NamesOfNew(std::function<void(Dialog&)> prepare = {}) {
  Dialog dialog;
  if (prepare) prepare(dialog);
  Names names;
  edtest::RunModal<Dialog>(dialog, [&](Dialog& d) { names = NamesOf(d); });
  return names;
}

std::vector<DialogCase> DialogCases() {
  const std::multiset<std::string> okCancel = {"OK", "Cancel"};
  std::vector<DialogCase> cases;
  cases.push_back({"Select key settings",
                   [] { return NamesOfNew<CKeyEventDlg>(); },
                   {{"dialog", {"Select key settings"}},
                    {"push button", okCancel},
                    {"combo box", {"Modifier", "Key", "Macro"}},
                    {"label",
                     {"Press a key or select from list to set the value for the X/Y position", "Modifier", "Key",
                      "Macro", "Or"}}}});
  cases.push_back({"Select key",
                   [] { return NamesOfNew<CKeyEventSimpleDlg>(); },
                   {{"dialog", {"Select key"}},
                    {"push button", okCancel},
                    {"combo box", {"Key:"}},
                    {"label", {"Press a key or select from list.", "Key:"}}}});
  cases.push_back({"Key select for ext. cell mode",
                   [] { return NamesOfNew<CKeyEventCellExt>(); },
                   {{"dialog", {"Key select for ext. cell mode"}},
                    {"push button", okCancel},
                    {"combo box", {"Key:"}},
                    {"check box", {"L CTRL", "L Shift", "L ALT", "L GUI", "R CTRL", "R Shift", "R ALT", "R GUI"}},
                    {"label", {"Press a key or select from list.", "Key:", "Modifier:"}}}});
  // The list stands right under the sentence that says what it sets.
  cases.push_back({"Timeout",
                   [] { return NamesOfNew<CCellTimeDlg>([](CCellTimeDlg& t) { t.m_nTimeout = 10; }); },
                   {{"dialog", {"Timeout"}},
                    {"push button", {"OK"}},
                    {"combo box", {"Setting the timeout for character change."}},
                    {"label", {"Setting the timeout for character change."}}}});
  // A fresh image: macro 0 is shown as an empty Stable macro.
  Names macros = {{"dialog", {"Macros"}},
                  {"push button", {"Clear", "Close"}},
                  {"combo box", {"Mode:", "Macro:"}},
                  {"label", {"Mode:", "Macro:"}}};
  for (int s = 0; s < kSlots; ++s) {
    macros["push button"].insert(SlotName(s, ""));
    macros["label"].insert(std::to_string(s + 1));
  }
  cases.push_back({"Macros",
                   [] {
                     chip::ConfigImage image = chip::blank_config_image();
                     return NamesOfNew<CMacroDlg>([&](CMacroDlg& d) { d.m_pImage = &image; });
                   },
                   macros});
  return cases;
}

class DialogNames : public ::testing::TestWithParam<DialogCase> {};

TEST_P(DialogNames, EveryControlHasItsRoleAndTheNameASightedUserReads) {
  EXPECT_EQ(GetParam().open(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogNames, ::testing::ValuesIn(DialogCases()));

TEST(TimeoutNames, TheListAndItsItemsReadTheTimeoutsOnOneLine) {
  CCellTimeDlg dialog;
  dialog.m_nTimeout = 10;
  std::string value;
  std::vector<std::string> items;
  edtest::RunModal<CCellTimeDlg>(dialog, [&](CCellTimeDlg& t) {
    QAccessibleInterface* list = AccessOf(t, kTimeoutList);
    ASSERT_NE(list, nullptr);
    value = list->text(QAccessible::Value).toStdString();
    ASSERT_EQ(list->childCount(), 1);
    QAccessibleInterface* popup = list->child(0);
    ASSERT_NE(popup, nullptr);
    for (int i = 0; i < popup->childCount(); ++i)
      if (QAccessibleInterface* item = popup->child(i); item && item->role() == QAccessible::ListItem)
        items.push_back(item->text(QAccessible::Name).toStdString());
  });
  // Item i is i x 100 ms, the first written without a blank; the line feed
  // between number and unit is read as a blank.
  std::vector<std::string> expected = {"0ms"};
  for (int i = 1; i <= 254; ++i) expected.push_back(std::to_string(100 * i) + " ms");
  EXPECT_EQ(value, "1000 ms");
  EXPECT_EQ(items, expected);
}

// ---- The macro slots -------------------------------------------------------

struct SlotCase {
  const char* what;
  std::uint8_t fill;                                // every byte of the record but these:
  std::vector<std::pair<int, std::uint8_t>> bytes;  // record byte, value (byte 0 is the mode)
  std::vector<std::pair<int, std::string>> shown;   // slot, its text; the others show none
};

void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.what; }

// Usage 0x04 is labelled "A", 0xFF "FN1", 0x00 nothing. Slot s is byte s + 1.
const std::vector<SlotCase> kSlotCases = {
    {"an erased macro, shown as an empty Stable one", 0xFF, {}, {}},
    {"Stable key usages", 0x00, {{0, 0}, {1, 0x04}, {31, 0xFF}}, {{0, "A"}, {30, "FN1"}}},
    {"Cell: a timeout of 10, then keys",
     0x00,
     {{0, 2}, {1, 10}, {2, 0x04}, {3, 0xFF}},
     {{0, "1000 ms"}, {1, "A"}, {2, "FN1"}}},
    // Pair g is bytes 2g and 2g + 1 on slot g; the slots 17 to 31 are hidden
    // and keep the texts of the macro shown before (an empty one).
    {"Cell Extend: a timeout of 255, then pairs",
     0x00,
     {{0, 3}, {1, 255}, {2, 0x81}, {3, 0x04}, {30, 0x03}, {31, 0x04}},
     {{0, "25500 ms"}, {1, "L-CTRL + R-GUI + A"}, {15, "L-CTRL + L-Shift + A"}}},
    // Each modifier's entries read Down, Up, Down... in their order, whatever
    // their press or release bit; two blanks stand before Down and Up.
    {"Typing modifier entries",
     0x00,
     {{0, 1}, {1, 0xE0}, {2, 0xE8}, {3, 0xE8}, {4, 0xED}, {5, 0x04}},
     {{0, "L-Ctr  Down"}, {1, "L-Ctr  Up"}, {2, "L-Ctr  Down"}, {3, "R-Shift  Down"}, {4, "A"}}},
};

class SlotNamesOfAMacro : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SlotNamesOfAMacro, EachSlotIsNamedByItsNumberAndWhatItShows) {
  chip::ConfigImage image = chip::blank_config_image();
  std::uint8_t* record = image.data() + 0x900 + 32 * 7;
  std::fill(record, record + 32, GetParam().fill);
  for (const auto& [index, value] : GetParam().bytes) record[index] = value;
  std::vector<std::string> contents(kSlots);
  for (const auto& [slot, text] : GetParam().shown) contents[slot] = text;
  CMacroDlg dialog;
  dialog.m_pImage = &image;
  std::vector<std::string> names;
  edtest::RunModal<CMacroDlg>(dialog, [&](CMacroDlg& d) {
    Choose(d, kMacroList, 7);
    names = SlotNames(d);
  });
  EXPECT_EQ(names, ExpectedSlotNames(contents));
}

INSTANTIATE_TEST_SUITE_P(Macros, SlotNamesOfAMacro, ::testing::ValuesIn(kSlotCases));

// The number beside a slot is the slot's label, so a screen reader reads it
// with the slot and not as loose text of the dialog.
TEST_F(MacroDlg, EachNumberIsTheLabelOfItsSlot) {
  Run([&](CMacroDlg& d) {
    for (int s = 0; s < kSlots; ++s) {
      QAccessibleInterface* label = AccessOf(d, edtest::kSlotLabel0 + s);
      QAccessibleInterface* slot = AccessOf(d, edtest::kSlotButton0 + s);
      ASSERT_NE(label, nullptr);
      ASSERT_NE(slot, nullptr);
      EXPECT_EQ(label->role(), QAccessible::StaticText) << s;
      const auto labelled = label->relations(QAccessible::Labelled);
      ASSERT_EQ(labelled.size(), 1) << "slot " << s + 1;
      EXPECT_EQ(labelled.front().first->object(), slot->object()) << "slot " << s + 1;
      const auto labels = slot->relations(QAccessible::Label);
      ASSERT_EQ(labels.size(), 1) << "slot " << s + 1;
      EXPECT_EQ(labels.front().first->object(), label->object()) << "slot " << s + 1;
    }
  });
}

TEST_F(MacroDlg, ASlotsNameFollowsEveryChangeOfItsText) {
  Record(1)[0] = 0;
  std::fill(Record(1) + 1, Record(1) + 32, 0);
  Slot(1, 4) = 0x04;
  std::vector<std::string> none(kSlots, "");
  std::vector<std::vector<std::string>> seen;
  Run([&](CMacroDlg& d) {
    // Typed into the current slot, slot 1.
    Type(d, edtest::PcKey{Qt::Key_A, 30, "a", ""});
    seen.push_back(SlotNames(d));
    // A slot's dialog: "FN1", the last row of single-byte keys, for slot 3.
    OnSlotDialog<CKeyEventSimpleDlg>([](CKeyEventSimpleDlg& k) {
      Choose(k, edtest::kKeyList, 239);
      Click(k, edtest::kOk);
    });
    ClickSlot(d, 2);
    seen.push_back(SlotNames(d));
    // Cell reads the first byte (0x04) as the timeout, 400 ms.
    Choose(d, kModeList, 2);
    seen.push_back(SlotNames(d));
    // The timeout dialog: item 25, 2500 ms.
    OnSlotDialog<CCellTimeDlg>([](CCellTimeDlg& t) {
      Choose(t, kTimeoutList, 25);
      Click(t, edtest::kOk);
    });
    ClickSlot(d, 0);
    seen.push_back(SlotNames(d));
    // Cell Extend: pair 2 gets L CTRL with "Keyboard a and A".
    Choose(d, kModeList, 3);
    OnSlotDialog<CKeyEventCellExt>([](CKeyEventCellExt& c) {
      Click(c, 1006);
      Choose(c, edtest::kKeyList, 1);
      Click(c, edtest::kOk);
    });
    ClickSlot(d, 2);
    seen.push_back(SlotNames(d));
    Click(d, kClear);
    seen.push_back(SlotNames(d));
    Choose(d, kMacroList, 1);
    seen.push_back(SlotNames(d));
  });
  std::vector<std::vector<std::string>> expected;
  std::vector<std::string> shown = none;
  shown[0] = "A";
  expected.push_back(ExpectedSlotNames(shown));
  shown[2] = "FN1";
  expected.push_back(ExpectedSlotNames(shown));
  shown[0] = "400 ms";
  expected.push_back(ExpectedSlotNames(shown));
  shown[0] = "2500 ms";
  expected.push_back(ExpectedSlotNames(shown));
  shown[2] = "L-CTRL + A";
  expected.push_back(ExpectedSlotNames(shown));
  expected.push_back(ExpectedSlotNames(none));
  shown = none;
  shown[4] = "A";
  expected.push_back(ExpectedSlotNames(shown));
  ASSERT_EQ(seen.size(), expected.size());
  const char* const steps[] = {"typed", "slot dialog", "mode", "timeout dialog", "pair dialog", "Clear", "macro"};
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], expected[i]) << "after " << steps[i];
}

}  // namespace
