// Arrow keys as controls and the dialog manager take them: a push button, a
// check box and a static do nothing with an arrow key sent to them; in an
// ordinary dialog the dialog manager moves the focus within the group of the
// focused control; a list uses the arrow keys as a list.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QStringList>

#include "platform/ui/dialogs/dialog.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

constexpr int kFirst = 1001;   // push button, starts group 1
constexpr int kSecond = 1002;  // push button
constexpr int kBox = 1003;     // check box
constexpr int kLabel = 1004;   // static
constexpr int kOff = 1005;     // disabled push button
constexpr int kList = 1006;    // drop-down list, starts group 2
constexpr int kThird = 1007;   // push button, starts group 3
constexpr int kFourth = 1008;  // push button

using Arrow = uitest::NamedKey;
constexpr Arrow kUp = uitest::kKeyUp;
constexpr Arrow kLeft = uitest::kKeyLeft;
constexpr Arrow kRight = uitest::kKeyRight;
constexpr Arrow kDown = uitest::kKeyDown;
const Arrow kArrows[] = {kUp, kDown, kLeft, kRight};

ui::DialogTemplate ArrowTemplate() {
  return uitest::HostTemplate({
      ui::PushButton(kFirst, QStringLiteral("First"), 10, 10, 50, 14, WS_GROUP),
      ui::PushButton(kSecond, QStringLiteral("Second"), 10, 26, 50, 14),
      ui::AutoCheckBox(kBox, QStringLiteral("Box"), 10, 42, 50, 10),
      ui::LeftText(kLabel, QStringLiteral("Label"), 10, 54, 50, 8),
      ui::PushButton(kOff, QStringLiteral("Off"), 10, 64, 50, 14, WS_DISABLED),
      ui::DropDownList(kList, 70, 10, 80, 40, QStringList{"one", "two", "three"}, WS_GROUP),
      ui::PushButton(kThird, QStringLiteral("Third"), 70, 30, 50, 14, WS_GROUP),
      ui::PushButton(kFourth, QStringLiteral("Fourth"), 70, 46, 50, 14),
  });
}

class ControlArrowKeysTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(shown.created); }
  QWidget* Item(int id) { return shown.Item(id); }
  QWidget* Focused() { return shown.Focused(); }
  void Press(const Arrow& arrow) { uitest::TapKey(Focused(), arrow.qtKey, arrow.evdev); }

  uitest::ShownDialog shown{ArrowTemplate()};
  uitest::RecordingDialog& dialog = shown.dialog;
};

// Keys dispatched to the control itself, past the dialog manager (as the key
// capture of the key dialogs does with every key-down).
TEST_F(ControlArrowKeysTest, ButtonCheckBoxAndStaticIgnoreArrowKeysSentToThem) {
  dialog.passToBase = false;
  for (int id : {kFirst, kSecond, kBox, kLabel, kThird}) {
    for (const Arrow& arrow : kArrows) {
      Item(id)->setFocus();
      ASSERT_EQ(Focused(), Item(id));
      Press(arrow);
      EXPECT_EQ(Focused(), Item(id)) << "control " << id << ", " << arrow.name;
    }
  }
  EXPECT_EQ(dialog.GetDlgItem(kBox)->SendMessage(BM_GETCHECK), BST_UNCHECKED);
  EXPECT_TRUE(dialog.commands.empty());
}

TEST_F(ControlArrowKeysTest, AListSentArrowKeysMovesItsSelection) {
  dialog.passToBase = false;
  auto* list = qobject_cast<QComboBox*>(Item(kList));
  ASSERT_NE(list, nullptr);
  list->setCurrentIndex(0);
  list->setFocus();
  Press(kDown);
  EXPECT_EQ(list->currentIndex(), 1);
  Press(kDown);
  EXPECT_EQ(list->currentIndex(), 2);
  Press(kUp);
  EXPECT_EQ(list->currentIndex(), 1);
  EXPECT_EQ(Focused(), Item(kList));
}

struct GroupStep {
  int from;
  Arrow arrow;
  int to;
};

// In an ordinary dialog the dialog manager moves the focus between the
// controls of a group, round within the group, past statics and disabled
// controls.
TEST_F(ControlArrowKeysTest, DialogManagerMovesTheFocusWithinTheGroup) {
  const GroupStep steps[] = {
      {kFirst, kDown, kSecond}, {kFirst, kRight, kSecond}, {kSecond, kDown, kBox}, {kBox, kDown, kFirst},
      {kBox, kRight, kFirst},   {kFirst, kUp, kBox},       {kFirst, kLeft, kBox},  {kSecond, kUp, kFirst},
      {kThird, kDown, kFourth}, {kFourth, kDown, kThird},  {kThird, kUp, kFourth},
  };
  for (const GroupStep& step : steps) {
    Item(step.from)->setFocus();
    Press(step.arrow);
    EXPECT_EQ(Focused(), Item(step.to)) << "from " << step.from << ", " << step.arrow.name;
  }
  EXPECT_TRUE(dialog.commands.empty());
}

TEST_F(ControlArrowKeysTest, DialogManagerLeavesArrowKeysToAList) {
  auto* list = qobject_cast<QComboBox*>(Item(kList));
  list->setCurrentIndex(0);
  list->setFocus();
  Press(kDown);
  EXPECT_EQ(Focused(), Item(kList));
  EXPECT_EQ(list->currentIndex(), 1);
}

TEST_F(ControlArrowKeysTest, TabStillMovesThroughTheTabStops) {
  Item(kFirst)->setFocus();
  uitest::TapKey(Focused(), Qt::Key_Tab, 15, Qt::NoModifier, "\t");
  EXPECT_EQ(Focused(), Item(kSecond));
  uitest::TapKey(Focused(), Qt::Key_Tab, 15, Qt::NoModifier, "\t");
  EXPECT_EQ(Focused(), Item(kBox));
  uitest::TapKey(Focused(), Qt::Key_Tab, 15, Qt::NoModifier, "\t");
  EXPECT_EQ(Focused(), Item(kList));  // the static and the disabled button are no tab stops
}

}  // namespace
