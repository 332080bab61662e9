// The keys of a closed drop-down list, through the dialog manager as a person
// presses them: Left and Right step back and on like Up and Down, PageUp and
// PageDown move by a page of the open list (the rows it shows, less the one
// that stays in sight), Home and End go to the ends. A move is announced with
// CBN_SELCHANGE; a key that cannot move announces nothing.
#include <gtest/gtest.h>

#include <QComboBox>

#include "platform/ui/controls/combo_box.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

constexpr int kList = 1001;
// An open list shows 30 rows before it scrolls.
constexpr int kRowsShown = 30;
constexpr int kPageStep = kRowsShown - 1;

using Key = uitest::NamedKey;
using uitest::kKeyDown, uitest::kKeyEnd, uitest::kKeyHome, uitest::kKeyLeft, uitest::kKeyPageDown, uitest::kKeyPageUp,
    uitest::kKeyRight, uitest::kKeyUp;

struct Case {
  int items;
  int from;  // -1: nothing selected
  Key key;
  int to;
};

class ClosedListKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(shown.created);
    ASSERT_TRUE(list.SubclassDlgItem(kList, &shown.dialog));
  }
  void TearDown() override { list.Detach(); }
  void Fill(int items) {
    list.ResetContent();
    for (int i = 0; i < items; ++i) list.AddString(QStringLiteral("Item %1").arg(i));
  }

  uitest::ShownDialog shown{uitest::HostTemplate({ui::DropDownList(kList, 10, 10, 80, 30)})};
  CComboBox list;
};

TEST_F(ClosedListKeysTest, EachKeyGivesItsItem) {
  constexpr int kMany = 40;  // more than the open list shows
  constexpr int kLast = kMany - 1;
  const Case cases[] = {
      {kMany, 5, kKeyLeft, 4},
      {kMany, 5, kKeyRight, 6},
      {kMany, 0, kKeyLeft, 0},
      {kMany, kLast, kKeyRight, kLast},
      {kMany, 5, kKeyUp, 4},
      {kMany, 5, kKeyDown, 6},
      {kMany, 0, kKeyPageDown, kPageStep},
      {kMany, kPageStep, kKeyPageDown, kLast},  // stops at the last item
      {kMany, kLast, kKeyPageUp, kLast - kPageStep},
      {kMany, kLast - kPageStep, kKeyPageUp, 0},
      {kMany, 3, kKeyPageUp, 0},
      {kMany, kLast, kKeyPageDown, kLast},
      {kMany, -1, kKeyPageDown, kPageStep},
      {kMany, 20, kKeyHome, 0},
      {kMany, 3, kKeyEnd, kLast},
      {5, 0, kKeyPageDown, 4},  // the open list shows all five: a page is the rest
      {5, 4, kKeyPageUp, 0},
      {1, 0, kKeyPageDown, 0},
  };
  for (const Case& c : cases) {
    Fill(c.items);
    list.SetCurSel(c.from);
    list.SetFocus();
    shown.dialog.commands.clear();
    uitest::TapKey(shown.Focused(), c.key.qtKey, c.key.evdev);
    const std::string where =
        std::string(c.key.name) + " from " + std::to_string(c.from) + " of " + std::to_string(c.items);
    EXPECT_EQ(list.GetCurSel(), c.to) << where;
    EXPECT_EQ(shown.Focused(), list.GetWidget()) << where;
    const size_t announced = c.to == c.from ? 0u : 1u;
    ASSERT_EQ(shown.dialog.commands.size(), announced) << where;
    if (announced) {
      EXPECT_EQ(shown.dialog.commands[0].first, MAKEWPARAM(kList, CBN_SELCHANGE)) << where;
    }
  }
}

// The keys keep their Windows key messages on their way through the dialog.
TEST_F(ClosedListKeysTest, TheKeysAreOfferedToTheDialogFirst) {
  Fill(3);
  list.SetCurSel(1);
  list.SetFocus();
  for (const Key& key : {kKeyLeft, kKeyRight, kKeyPageUp, kKeyPageDown})
    uitest::TapKey(shown.Focused(), key.qtKey, key.evdev);
  std::vector<WPARAM> downs;
  for (const MSG& m : shown.dialog.pretranslated)
    if (m.message == WM_KEYDOWN) downs.push_back(m.wParam);
  EXPECT_EQ(downs, (std::vector<WPARAM>{VK_LEFT, VK_RIGHT, VK_PRIOR, VK_NEXT}));
}

}  // namespace
