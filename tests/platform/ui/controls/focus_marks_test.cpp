// What a person working with the keyboard sees: the focused push button, check
// box and list carry the style's focus mark whichever way the focus came to
// them, and a push button the template makes the default carries the default
// frame. Each control is painted into an image focused and unfocused (default
// and plain) and the two images compared.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QStringList>

#include "platform/ui/dialogs/dialog.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

constexpr int kButton = 1001;
constexpr int kBox = 1002;
constexpr int kList = 1003;
constexpr int kDropDown = 1004;
constexpr int kDefault = 1005;
constexpr int kPlain = 1006;

ui::DialogTemplate MarksTemplate() {
  return uitest::HostTemplate({
      ui::PushButton(kButton, QStringLiteral("Button"), 10, 10, 50, 14),
      ui::AutoCheckBox(kBox, QStringLiteral("Box"), 10, 30, 50, 10),
      ui::ListBox(kList, 70, 10, 60, 40),
      ui::DropDownList(kDropDown, 70, 60, 60, 40, QStringList{"one", "two"}),
      ui::DefPushButton(kDefault, QStringLiteral("Same"), 140, 10, 50, 14),
      ui::PushButton(kPlain, QStringLiteral("Same"), 140, 30, 50, 14),
  });
}

class FocusMarksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(shown.created);
    QWidget* window = dialog.GetWidget();
    window->activateWindow();
    ASSERT_TRUE(uitest::WaitUntil([window] { return QApplication::activeWindow() == window; }));
    auto* list = qobject_cast<QListWidget*>(Item(kList));
    ASSERT_NE(list, nullptr);
    list->addItems({QStringLiteral("one"), QStringLiteral("two")});
  }
  QWidget* Item(int id) { return shown.Item(id); }
  QImage Paint(int id) { return Item(id)->grab().toImage(); }
  // Puts the focus on id without a key, as a dialog's first focus or a
  // program's SetFocus does.
  void FocusOn(int id) {
    dialog.GetDlgItem(id)->SetFocus();
    ASSERT_TRUE(uitest::WaitUntil([&] { return Item(id)->hasFocus(); })) << id;
  }

  uitest::ShownDialog shown{MarksTemplate()};
  uitest::RecordingDialog& dialog = shown.dialog;
};

TEST_F(FocusMarksTest, FocusedControlsShowTheFocusMarkAndLoseItWithTheFocus) {
  for (int id : {kButton, kBox, kList, kDropDown}) {
    FocusOn(kPlain);
    const QImage unfocused = Paint(id);
    FocusOn(id);
    const QImage focused = Paint(id);
    EXPECT_NE(focused, unfocused) << "control " << id << " shows no focus mark";
    FocusOn(kPlain);
    EXPECT_EQ(Paint(id), unfocused) << "control " << id << " keeps its mark without the focus";
  }
}

TEST_F(FocusMarksTest, TheTemplatesDefaultButtonShowsTheDefaultFrame) {
  FocusOn(kButton);
  // Two buttons alike but for the default style.
  EXPECT_NE(Paint(kDefault), Paint(kPlain));
  dialog.GetDlgItem(kDefault)->SendMessage(BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  EXPECT_EQ(Paint(kDefault), Paint(kPlain));
  dialog.GetDlgItem(kPlain)->SendMessage(BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  EXPECT_NE(Paint(kDefault), Paint(kPlain));
}

}  // namespace
