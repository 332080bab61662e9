// A line feed inside an item's text takes no room: the field and the open list
// of a drop-down list, and a list box, draw such an item exactly as the same
// text without the line feed, one line high; the item's text stays whole.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QListWidget>

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/list_box.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

constexpr int kFeedList = 1001;   // drop-down list whose item holds a line feed
constexpr int kPlainList = 1002;  // the same item without it
constexpr int kFeedBox = 1003;    // list boxes, likewise
constexpr int kPlainBox = 1004;

const QString kWithFeed = QStringLiteral("100\nms");
const QString kWithout = QStringLiteral("100ms");

class OneLineItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(shown.created);
    for (int id : {kFeedList, kPlainList}) ASSERT_TRUE(Combo(id).SubclassDlgItem(id, &shown.dialog));
    for (int id : {kFeedBox, kPlainBox}) ASSERT_TRUE(Box(id).SubclassDlgItem(id, &shown.dialog));
    feedList.AddString(kWithFeed);
    plainList.AddString(kWithout);
    feedBox.AddString(kWithFeed);
    plainBox.AddString(kWithout);
  }
  void TearDown() override {
    for (CWnd* w : std::initializer_list<CWnd*>{&feedList, &plainList, &feedBox, &plainBox}) w->Detach();
  }
  CComboBox& Combo(int id) { return id == kFeedList ? feedList : plainList; }
  CListBox& Box(int id) { return id == kFeedBox ? feedBox : plainBox; }
  QImage Picture(QWidget* w) { return w->grab().toImage(); }

  uitest::ShownDialog shown{uitest::HostTemplate({
      ui::DropDownList(kFeedList, 10, 10, 80, 60),
      ui::DropDownList(kPlainList, 100, 10, 80, 60),
      ui::ListBox(kFeedBox, 10, 40, 80, 40),
      ui::ListBox(kPlainBox, 100, 40, 80, 40),
  })};
  CComboBox feedList, plainList;
  CListBox feedBox, plainBox;
};

TEST_F(OneLineItemsTest, TheItemsKeepTheirLineFeed) {
  QString text;
  EXPECT_EQ(feedList.GetLBText(0, text), 6);
  EXPECT_EQ(text, kWithFeed);
  EXPECT_EQ(feedBox.GetText(0, text), 6);
  EXPECT_EQ(text, kWithFeed);
}

TEST_F(OneLineItemsTest, TheFieldDrawsTheChosenItemOnOneLine) {
  feedList.SetCurSel(0);
  plainList.SetCurSel(0);
  QWidget* feed = feedList.GetWidget();
  QWidget* plain = plainList.GetWidget();
  ASSERT_EQ(feed->size(), plain->size());
  EXPECT_EQ(Picture(feed), Picture(plain));
  // The picture shows the item: it differs from the field with nothing chosen.
  plainList.SetCurSel(-1);
  EXPECT_NE(Picture(feed), Picture(plain));
}

struct OpenRow {
  QRect rect;
  QImage picture;
};

// The first row of the list opened alone, as it is drawn.
OpenRow FirstRowOpen(CComboBox& list) {
  auto* combo = qobject_cast<QComboBox*>(list.GetWidget());
  combo->showPopup();
  OpenRow row;
  if (!uitest::WaitUntil([&] { return combo->view()->isVisible(); })) return row;
  row.rect = combo->view()->visualRect(combo->model()->index(0, 0));
  row.picture = combo->view()->viewport()->grab(row.rect).toImage();
  combo->hidePopup();
  return row;
}

TEST_F(OneLineItemsTest, TheOpenListDrawsTheItemOneLineHigh) {
  const OpenRow feed = FirstRowOpen(feedList);
  const OpenRow plain = FirstRowOpen(plainList);
  ASSERT_FALSE(plain.rect.isEmpty());
  EXPECT_EQ(feed.rect, plain.rect);
  EXPECT_LT(plain.rect.height(), 2 * feedList.GetWidget()->fontMetrics().height());
  EXPECT_EQ(feed.picture, plain.picture);
}

TEST_F(OneLineItemsTest, AListBoxDrawsTheItemOneLineHigh) {
  auto* feed = qobject_cast<QListWidget*>(feedBox.GetWidget());
  auto* plain = qobject_cast<QListWidget*>(plainBox.GetWidget());
  const QRect feedRow = feed->visualItemRect(feed->item(0));
  const QRect plainRow = plain->visualItemRect(plain->item(0));
  ASSERT_EQ(feedRow, plainRow);
  EXPECT_LT(plainRow.height(), 2 * feed->fontMetrics().height());
  EXPECT_EQ(feed->viewport()->grab(feedRow).toImage(), plain->viewport()->grab(plainRow).toImage());
}

}  // namespace
