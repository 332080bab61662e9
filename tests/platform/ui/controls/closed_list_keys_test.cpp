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

struct Key {
  int qtKey;
  unsigned evdev;
  const char* name;
};
const Key kLeft{Qt::Key_Left, 105, "Left"};
const Key kRight{Qt::Key_Right, 106, "Right"};
const Key kUp{Qt::Key_Up, 103, "Up"};
const Key kDown{Qt::Key_Down, 108, "Down"};
const Key kPageUp{Qt::Key_PageUp, 104, "PageUp"};
const Key kPageDown{Qt::Key_PageDown, 109, "PageDown"};
const Key kHome{Qt::Key_Home, 102, "Home"};
const Key kEnd{Qt::Key_End, 107, "End"};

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
      {kMany, 5, kLeft, 4},
      {kMany, 5, kRight, 6},
      {kMany, 0, kLeft, 0},
      {kMany, kLast, kRight, kLast},
      {kMany, 5, kUp, 4},
      {kMany, 5, kDown, 6},
      {kMany, 0, kPageDown, kPageStep},
      {kMany, kPageStep, kPageDown, kLast},  // stops at the last item
      {kMany, kLast, kPageUp, kLast - kPageStep},
      {kMany, kLast - kPageStep, kPageUp, 0},
      {kMany, 3, kPageUp, 0},
      {kMany, kLast, kPageDown, kLast},
      {kMany, -1, kPageDown, kPageStep},
      {kMany, 20, kHome, 0},
      {kMany, 3, kEnd, kLast},
      {5, 0, kPageDown, 4},  // the open list shows all five: a page is the rest
      {5, 4, kPageUp, 0},
      {1, 0, kPageDown, 0},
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
    if (announced) EXPECT_EQ(shown.dialog.commands[0].first, MAKEWPARAM(kList, CBN_SELCHANGE)) << where;
  }
}

// The keys keep their Windows key messages on their way through the dialog.
TEST_F(ClosedListKeysTest, TheKeysAreOfferedToTheDialogFirst) {
  Fill(3);
  list.SetCurSel(1);
  list.SetFocus();
  for (const Key& key : {kLeft, kRight, kPageUp, kPageDown}) uitest::TapKey(shown.Focused(), key.qtKey, key.evdev);
  std::vector<WPARAM> downs;
  for (const MSG& m : shown.dialog.pretranslated)
    if (m.message == WM_KEYDOWN) downs.push_back(m.wParam);
  EXPECT_EQ(downs, (std::vector<WPARAM>{VK_LEFT, VK_RIGHT, VK_PRIOR, VK_NEXT}));
}

}  // namespace
