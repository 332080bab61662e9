// A real click on a tab of a tab control whose pages are child dialogs: the
// control's handler of the press switches the page and gives it the focus, as a
// page switcher does; once the click is over the tab control holds the focus
// with its mark on the clicked tab, and Tab goes on from there.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <vector>

#include "platform/ui/controls/tab_ctrl.h"
#include "platform/ui/dialogs/dialog.h"
#include "tests/platform/ui/x11/x11_test_support.h"

namespace {

using namespace x11test;

constexpr int kTabs = 1000;
constexpr int kAfterTabs = 1001;
constexpr int kPageField = 2001;
constexpr int kPageCount = 3;

ui::DialogTemplate PageTemplate() {
  ui::DialogTemplate t;
  t.id = 902;
  t.cx = 180;
  t.cy = 80;
  t.style = WS_CHILD;
  t.items = {ui::EditText(kPageField, 7, 7, 100, 14)};
  return t;
}

// Shows the page of the clicked tab and gives it the focus.
class PageTabs : public CTabCtrl {
 public:
  PageTabs() {
    MapMessage(WM_LBUTTONDOWN, [this](WPARAM, LPARAM) {
      const int before = current;
      Default();
      const int focused = GetCurFocus();
      if (focused == before) return LRESULT{0};
      pages[static_cast<std::size_t>(before)]->ShowWindow(SW_HIDE);
      current = focused;
      pages[static_cast<std::size_t>(current)]->ShowWindow(SW_SHOW);
      pages[static_cast<std::size_t>(current)]->SetFocus();
      return LRESULT{0};
    });
  }
  std::vector<std::unique_ptr<CDialog>> pages;
  int current = 0;
};

class TabClickFocusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_TEST_X_SERVER();
    x = testsupport::TestXServer();
    ASSERT_TRUE(host.Create());
    ASSERT_TRUE(tabs.SubclassDlgItem(kTabs, &host));
    CRect strip;
    for (int i = 0; i < kPageCount; ++i) {
      tabs.InsertItem(i, QStringLiteral("Page %1").arg(i));
      tabs.pages.push_back(std::make_unique<CDialog>(PageTemplate()));
      ASSERT_TRUE(tabs.pages.back()->Create(&tabs));
    }
    ASSERT_TRUE(tabs.GetItemRect(0, &strip));
    for (int i = 0; i < kPageCount; ++i) {
      tabs.pages[static_cast<std::size_t>(i)]->MoveWindow(2, strip.bottom + 2, 250, 100);
      tabs.pages[static_cast<std::size_t>(i)]->ShowWindow(i == 0 ? SW_SHOW : SW_HIDE);
    }
    ASSERT_TRUE(ShowActive(host));
    host.GetDlgItem(kAfterTabs)->SetFocus();
    ASSERT_TRUE(uitest::WaitUntil([this] { return Widget(kAfterTabs)->hasFocus(); }, kXWaitMs));
  }
  void TearDown() override { tabs.Detach(); }

  QWidget* Widget(int id) { return host.GetDlgItem(id)->GetWidget(); }
  // The centre of a tab on the screen.
  QPoint TabCentre(int item) {
    CRect r;
    EXPECT_TRUE(tabs.GetItemRect(item, &r));
    return tabs.GetWidget()->mapToGlobal(QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  }
  QImage TabImage(int item) {
    CRect r;
    EXPECT_TRUE(tabs.GetItemRect(item, &r));
    return tabs.GetWidget()->grab(QRect(r.left, r.top, r.Width(), r.Height())).toImage();
  }

  testsupport::XvfbSession* x = nullptr;
  uitest::RecordingDialog host{uitest::HostTemplate(
      {
          ui::TabControl(kTabs, 7, 7, 260, 120, WS_TABSTOP),
          ui::EditText(kAfterTabs, 7, 135, 100, 14),
      },
      280, 160)};
  PageTabs tabs;
};

TEST_F(TabClickFocusTest, AClickOnATabLeavesTheFocusOnTheTabControlWithItsMark) {
  const QPoint at = TabCentre(1);
  x->Click(at.x(), at.y());
  // The click is over once the release is through.
  ASSERT_TRUE(uitest::WaitUntil([this] { return tabs.current == 1 && !QApplication::mouseButtons(); }, kXWaitMs));
  QApplication::processEvents();
  EXPECT_TRUE(tabs.pages[1]->GetWidget()->isVisible());
  EXPECT_FALSE(tabs.pages[0]->GetWidget()->isVisible());
  EXPECT_EQ(CWnd::GetFocus(), host.GetDlgItem(kTabs));
  EXPECT_TRUE(tabs.GetWidget()->hasFocus());
  const QImage marked = TabImage(1);

  // Tab goes on from the tab control to the control after it.
  x->Press(kEvdevTab);
  x->Release(kEvdevTab);
  EXPECT_TRUE(uitest::WaitUntil([this] { return Widget(kAfterTabs)->hasFocus(); }, kXWaitMs));
  // Without the focus the clicked tab looks otherwise: the mark was on it.
  EXPECT_NE(TabImage(1), marked);
}

}  // namespace
