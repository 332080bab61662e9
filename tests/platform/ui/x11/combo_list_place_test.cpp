#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QScreen>
#include <QScrollBar>

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialogs/dialog_units.h"
#include "tests/platform/ui/x11/x11_test_support.h"

namespace {

using namespace x11test;

constexpr int kList = 1038;
constexpr int kTallList = 1039;
constexpr int kItems = 255;

// A dialog with two drop-down lists of 255 items ("1 ms" to "255 ms"): one
// placed with the usual short rectangle, one whose rectangle holds far more than
// 30 items below its field.
class ComboListPlaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_TEST_X_SERVER();
    x = testsupport::TestXServer();
    ASSERT_TRUE(dialog.Create());
    for (CComboBox* combo : {&list, &tall}) {
      ASSERT_TRUE(combo->SubclassDlgItem(combo == &list ? kList : kTallList, &dialog));
      for (int i = 1; i <= kItems; ++i) combo->AddString(QStringLiteral("%1 ms").arg(i));
      combo->SetCurSel(2);
    }
  }
  void TearDown() override {
    if (x) x->Release(kEvdevF4);
    list.Detach();
    tall.Detach();
  }

  QComboBox* Widget(int id) { return qobject_cast<QComboBox*>(dialog.GetDlgItem(id)->GetWidget()); }
  QWidget* Popup(int id) { return Widget(id)->view()->window(); }
  QRect Field(int id) {
    QComboBox* combo = Widget(id);
    return QRect(combo->mapToGlobal(QPoint(0, 0)), combo->size());
  }
  // Opens the list of a control with the focus by F4, as a person does.
  bool Open(int id) {
    dialog.GetDlgItem(id)->SetFocus();
    if (!uitest::WaitUntil([&] { return Widget(id)->hasFocus(); }, kXWaitMs)) return false;
    x->Press(kEvdevF4);
    x->Release(kEvdevF4);
    return uitest::WaitUntil([&] { return Widget(id)->view()->isVisible() && Popup(id)->isVisible(); }, kXWaitMs);
  }
  // Items shown whole in the open list.
  int VisibleRows(int id) {
    QAbstractItemView* view = Widget(id)->view();
    const int row = view->sizeHintForRow(0);
    return row > 0 ? view->viewport()->height() / row : 0;
  }
  // Moves the dialog so that its top-left corner is at `at` on the screen.
  bool MoveDialog(QPoint at) {
    QWidget* w = dialog.GetWidget();
    w->move(at);
    return uitest::WaitUntil([&] { return w->frameGeometry().topLeft() == at || w->geometry().topLeft() == at; },
                             kXWaitMs);
  }

  testsupport::XvfbSession* x = nullptr;
  uitest::RecordingDialog dialog{uitest::HostTemplate(
      {
          ui::DropDownList(kList, 10, 10, 48, 30),
          ui::DropDownList(kTallList, 80, 10, 48, 500),
          ui::PushButton(IDOK, QStringLiteral("OK"), 150, 10, 50, 14),
      },
      220, 60)};
  CComboBox list;
  CComboBox tall;
};

TEST_F(ComboListPlaceTest, OpensBelowItsFieldWithThirtyItemsAndABar) {
  ASSERT_TRUE(MoveDialog(QPoint(20, 20)));
  ASSERT_TRUE(ShowActive(dialog));
  ASSERT_TRUE(Open(kList));
  const QRect field = Field(kList);
  const QRect popup = Popup(kList)->geometry();
  EXPECT_FALSE(popup.intersects(field)) << "list at y " << popup.y() << ", field " << field.y() << "-"
                                        << field.bottom();
  EXPECT_GE(popup.top(), field.bottom());
  EXPECT_LE(popup.top() - field.bottom(), 3);  // it hangs from the field
  EXPECT_EQ(VisibleRows(kList), 30);
  EXPECT_TRUE(Widget(kList)->view()->verticalScrollBar()->isVisible());
  EXPECT_LE(popup.height(), Widget(kList)->screen()->geometry().height() / 2);
}

TEST_F(ComboListPlaceTest, ATallerRectangleShowsTheItemsItHolds) {
  ASSERT_TRUE(MoveDialog(QPoint(20, 20)));
  ASSERT_TRUE(ShowActive(dialog));
  ASSERT_TRUE(Open(kTallList));
  QComboBox* combo = Widget(kTallList);
  const int row = combo->view()->sizeHintForRow(0);
  ASSERT_GT(row, 0);
  // The rectangle's height less the field's, in whole items.
  const int holds = (ui::MapDialogRect(CRect(0, 0, 48, 500)).Height() - combo->height()) / row;
  ASSERT_GT(holds, 30);
  EXPECT_EQ(VisibleRows(kTallList), holds);
  EXPECT_FALSE(Popup(kTallList)->geometry().intersects(Field(kTallList)));
}

TEST_F(ComboListPlaceTest, NearTheScreensBottomItOpensAbove) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const int dialogHeight = dialog.GetWidget()->frameGeometry().height();
  ASSERT_TRUE(MoveDialog(QPoint(20, screen.bottom() + 1 - dialogHeight - 10)));
  ASSERT_TRUE(ShowActive(dialog));
  ASSERT_TRUE(Open(kList));
  const QRect field = Field(kList);
  ASSERT_LT(screen.bottom() - field.bottom(), 200);  // no room for 30 items below
  const QRect popup = Popup(kList)->geometry();
  EXPECT_FALSE(popup.intersects(field));
  EXPECT_LE(popup.bottom(), field.top());
  EXPECT_LE(field.top() - popup.bottom(), 3);
  EXPECT_EQ(VisibleRows(kList), 30);
}

}  // namespace
