// A real click on a tab of a tab control whose pages are child dialogs, with
// and without a window manager: the control's handler of the press shows the
// page of the clicked tab and gives it the focus, as a page switcher does; the
// page passes it on to its first tab stop, which keeps it once the click is
// over and shows its mark, and a real Tab goes on from there. A click on the tab
// already shown leaves the focus on the tab control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/controls/tab_ctrl.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/keys/x11_display_internal.h"
#include "tests/platform/ui/x11/window_manager.h"
#include "tests/platform/ui/x11/x11_test_support.h"

namespace {

using namespace x11test;

constexpr int kTabs = 1000;
constexpr int kAfterTabs = 1001;
constexpr int kPageLabel = 2000;
constexpr int kPageField = 2001;
constexpr int kPageSecondField = 2002;
constexpr int kPageCount = 3;

ui::DialogTemplate PageTemplate() {
  ui::DialogTemplate t;
  t.id = 902;
  t.cx = 180;
  t.cy = 80;
  t.style = WS_CHILD;
  t.items = {ui::LeftText(kPageLabel, QStringLiteral("Value"), 7, 9, 30, 8), ui::EditText(kPageField, 40, 7, 100, 14),
             ui::EditText(kPageSecondField, 40, 27, 100, 14)};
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

// What the application has seen of the mouse since the watch began: a move to
// one point of the screen, and button releases.
class MouseWatch : public QObject {
 public:
  explicit MouseWatch(QPoint at = QPoint(-1, -1)) : m_at(at) { qApp->installEventFilter(this); }
  ~MouseWatch() override { qApp->removeEventFilter(this); }
  bool MovedThere() const { return m_moved; }
  bool Released() const { return m_released; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(event)->globalPosition().toPoint() == m_at)
      m_moved = true;
    if (event->type() == QEvent::MouseButtonRelease) m_released = true;
    return false;
  }

 private:
  QPoint m_at;
  bool m_moved = false;
  bool m_released = false;
};

struct Desktop {
  bool windowManager;
  const char* name;
};

void PrintTo(const Desktop& d, std::ostream* os) { *os << d.name; }

class TabClickFocusTest : public ::testing::TestWithParam<Desktop> {
 protected:
  void SetUp() override {
    REQUIRE_TEST_X_SERVER();
    x = testsupport::TestXServer();
    if (GetParam().windowManager) {
      std::string why;
      ASSERT_TRUE(wm.Start(*x, &why)) << why;
    }
    ASSERT_EQ(ui::XWindowManagerRuns().value_or(false), GetParam().windowManager);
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
    // The pointer comes to the window first, as a person's hand does: a click
    // made before, here or by an earlier test at the same place, does not make
    // the next one a double click.
    const QPoint rest = Widget(kAfterTabs)->mapToGlobal(Widget(kAfterTabs)->rect().center());
    MouseWatch watch(rest);
    x->MoveTo(rest.x(), rest.y());
    ASSERT_TRUE(uitest::WaitUntil([&watch] { return watch.MovedThere(); }, kXWaitMs)) << "the pointer did not arrive";
  }
  void TearDown() override {
    for (auto& page : tabs.pages) page->DestroyWindow();
    tabs.Detach();
    host.DestroyWindow();
    wm.Stop();
  }

  QWidget* Widget(int id) { return host.GetDlgItem(id)->GetWidget(); }
  QWidget* PageControl(int page, int id) {
    return tabs.pages[static_cast<std::size_t>(page)]->GetDlgItem(id)->GetWidget();
  }
  // The centre of a tab on the screen.
  QPoint TabCentre(int item) {
    CRect r;
    EXPECT_TRUE(tabs.GetItemRect(item, &r));
    return tabs.GetWidget()->mapToGlobal(QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  }
  // Clicks the tab and waits until the application has seen the release.
  void ClickTab(int item) {
    const QPoint at = TabCentre(item);
    MouseWatch watch;
    x->Click(at.x(), at.y());
    ASSERT_TRUE(uitest::WaitUntil([&watch] { return watch.Released(); }, kXWaitMs)) << "the click did not arrive";
    QApplication::processEvents();
    ASSERT_EQ(tabs.GetCurSel(), item);
  }
  void PressTab() {
    x->Press(kEvdevTab);
    x->Release(kEvdevTab);
  }

  testsupport::XvfbSession* x = nullptr;
  WindowManager wm;
  uitest::RecordingDialog host{uitest::HostTemplate(
      {
          ui::TabControl(kTabs, 7, 7, 260, 120, WS_TABSTOP),
          ui::EditText(kAfterTabs, 7, 135, 100, 14),
      },
      280, 160)};
  PageTabs tabs;
};

TEST_P(TabClickFocusTest, AClickOnAnotherTabPutsTheFocusInItsPageWhereTabGoesOn) {
  ASSERT_NO_FATAL_FAILURE(ClickTab(1));
  EXPECT_EQ(tabs.current, 1);
  EXPECT_TRUE(tabs.pages[1]->GetWidget()->isVisible());
  EXPECT_FALSE(tabs.pages[0]->GetWidget()->isVisible());
  QWidget* field = PageControl(1, kPageField);
  // The page's first tab stop has the focus once the click is over, with its mark.
  EXPECT_TRUE(field->hasFocus());
  const QImage marked = field->grab().toImage();

  // A real Tab goes on from there, inside the page.
  PressTab();
  EXPECT_TRUE(uitest::WaitUntil([this] { return PageControl(1, kPageSecondField)->hasFocus(); }, kXWaitMs));
  // Without the focus the field looks otherwise: the mark was on it.
  EXPECT_NE(field->grab().toImage(), marked);
}

TEST_P(TabClickFocusTest, AClickBackOnAPageGivesTheFocusToItsControlLastFocused) {
  ASSERT_NO_FATAL_FAILURE(ClickTab(1));
  PressTab();
  ASSERT_TRUE(uitest::WaitUntil([this] { return PageControl(1, kPageSecondField)->hasFocus(); }, kXWaitMs));
  ASSERT_NO_FATAL_FAILURE(ClickTab(2));
  EXPECT_TRUE(PageControl(2, kPageField)->hasFocus());
  ASSERT_NO_FATAL_FAILURE(ClickTab(1));
  EXPECT_TRUE(PageControl(1, kPageSecondField)->hasFocus());
}

TEST_P(TabClickFocusTest, AClickOnTheShownTabLeavesTheFocusOnTheTabControl) {
  ASSERT_NO_FATAL_FAILURE(ClickTab(0));
  EXPECT_EQ(tabs.current, 0);
  EXPECT_EQ(CWnd::GetFocus(), host.GetDlgItem(kTabs))
      << "focus on control " << (CWnd::GetFocus() ? CWnd::GetFocus()->GetDlgCtrlID() : 0);
  // Tab goes on from the tab control to the control after it.
  PressTab();
  EXPECT_TRUE(uitest::WaitUntil([this] { return Widget(kAfterTabs)->hasFocus(); }, kXWaitMs));
}

INSTANTIATE_TEST_SUITE_P(Desktops, TabClickFocusTest,
                         ::testing::Values(Desktop{false, "no window manager"}, Desktop{true, "openbox"}),
                         [](const ::testing::TestParamInfo<Desktop>& info) {
                           return info.param.windowManager ? std::string("Openbox") : std::string("NoWindowManager");
                         });

}  // namespace
