/*
 * Drives a four-item tab control inside a parent that logs TCN_SELCHANGING and TCN_SELCHANGE and
 * can veto the change. Selection set by the program, by call or by message, logs nothing. A click
 * or a navigation key first asks the parent while the old tab is still current, then, unless
 * vetoed, selects the new tab and notifies. The control's own WM_LBUTTONDOWN handler records the
 * focus tab around Default, which shows that the click moves it there.
 */
#include "platform/ui/controls/tab_ctrl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>

#include "tests/platform/ui/ui_test_support.h"

namespace {

constexpr UINT kTabId = 1000;
constexpr unsigned kEvdevLeft = 105;
constexpr unsigned kEvdevRight = 106;
constexpr unsigned kEvdevTab = 15;

// The tab control's parent: records the notifications; vetoes the change when asked.
class TabHost : public CWnd {
 public:
  TabHost() {
    // Runs before the change, so GetCurSel still gives the old tab; a TRUE result keeps it.
    MapNotify(TCN_SELCHANGING, kTabId, [this](NMHDR* header, LRESULT* result) {
      log.push_back("changing " + std::to_string(tab->GetCurSel()));
      EXPECT_EQ(header->hwndFrom, tab->m_hWnd);
      *result = veto ? TRUE : FALSE;
    });
    MapNotify(TCN_SELCHANGE, kTabId,
              [this](NMHDR*, LRESULT*) { log.push_back("change " + std::to_string(tab->GetCurSel())); });
  }
  // Set in SetUp after both windows exist; the handlers dereference it.
  CTabCtrl* tab = nullptr;
  bool veto = false;
  std::vector<std::string> log;
};

// A tab control that, like a page switcher, looks at the focus tab after the default handling.
class SwitchingTabs : public CTabCtrl {
 public:
  SwitchingTabs() {
    // Reads the focus tab before and after Default and keeps the wParam flags and the lParam
    // point, so each Down shows whether the default handling moved the focus.
    MapMessage(WM_LBUTTONDOWN, [this](WPARAM flags, LPARAM point) {
      const int before = GetCurFocus();
      Default();
      downs.push_back({before, GetCurFocus(), static_cast<UINT>(flags), GET_X_LPARAM(point), GET_Y_LPARAM(point)});
      return LRESULT{0};
    });
  }
  struct Down {
    int before;
    int after;
    UINT flags;
    int x;
    int y;
    bool operator==(const Down&) const = default;
  };
  std::vector<Down> downs;
};

class TabCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.Create(QString(), WS_VISIBLE, CRect(0, 0, 800, 500), nullptr));
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 37, 784, 469), &host, kTabId));
    host.tab = &tabs;
    for (const char* text : {"Default", "FN1", "FN2", "Mouse"}) tabs.InsertItem(tabs.GetItemCount(), text);
    host.GetWidget()->show();
  }

  QTabBar* Strip() const { return tabs.GetWidget()->findChild<QTabBar*>(); }

  // A left click at the centre of tab item, as the mouse gives it to the strip.
  void ClickTab(int item) {
    CRect r;
    ASSERT_TRUE(tabs.GetItemRect(item, &r));
    // GetItemRect gives the control's coordinates; the centre is mapped into the QTabBar strip,
    // which is the widget that must receive the events.
    const QPoint inControl((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    QTabBar* strip = Strip();
    const QPoint at = strip->mapFrom(tabs.GetWidget(), inControl);
    QMouseEvent press(QEvent::MouseButtonPress, at, strip->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(strip, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, strip->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(strip, &release);
  }

  TabHost host;
  SwitchingTabs tabs;
};

TEST_F(TabCtrlTest, ItemsAndSelectionByTheProgramAreNotAnnounced) {
  EXPECT_EQ(tabs.GetItemCount(), 4);
  EXPECT_EQ(tabs.GetCurSel(), 0);  // the first tab of an empty control is selected
  EXPECT_EQ(tabs.GetCurFocus(), 0);
  // SetCurSel returns the previous selection, 0; the out-of-range indexes 4 and -1 return -1 and
  // keep tab 2.
  EXPECT_EQ(tabs.SetCurSel(2), 0);
  EXPECT_EQ(tabs.GetCurSel(), 2);
  EXPECT_EQ(tabs.GetCurFocus(), 2);
  EXPECT_EQ(tabs.SetCurSel(4), -1);
  EXPECT_EQ(tabs.SetCurSel(-1), -1);
  EXPECT_EQ(tabs.GetCurSel(), 2);
  EXPECT_EQ(::SendMessage(tabs.m_hWnd, TCM_SETCURSEL, 0), 2);
  EXPECT_EQ(::SendMessage(tabs.m_hWnd, TCM_GETCURSEL), 0);
  EXPECT_TRUE(host.log.empty());
  EXPECT_EQ(Strip()->tabText(3), QStringLiteral("Mouse"));

  // Inserting before the selected tab shifts it from 0 to 1; index 99 appends at 5, the last of
  // five items.
  EXPECT_EQ(tabs.InsertItem(0, QStringLiteral("First")), 0);  // the selection moves with its tab
  EXPECT_EQ(tabs.GetCurSel(), 1);
  EXPECT_EQ(tabs.InsertItem(99, QStringLiteral("Last")), 5);
}

TEST_F(TabCtrlTest, ItemRectanglesLieInTheStripInOrder) {
  CRect first;
  CRect second;
  ASSERT_TRUE(tabs.GetItemRect(0, &first));
  ASSERT_TRUE(tabs.GetItemRect(1, &second));
  EXPECT_EQ(first.left, 2);
  EXPECT_EQ(first.top, 2);
  EXPECT_GT(first.Height(), 12);
  // Neighbours may overlap by at most 2 pixels and share a bottom edge.
  EXPECT_LE(first.right, second.left + 2);
  EXPECT_EQ(first.bottom, second.bottom);
  CRect none;
  EXPECT_FALSE(tabs.GetItemRect(4, &none));
  EXPECT_FALSE(tabs.GetItemRect(-1, &none));
}

TEST_F(TabCtrlTest, ClickChoosesTheTabAndAsksFirst) {
  ClickTab(2);
  EXPECT_EQ(tabs.GetCurSel(), 2);
  EXPECT_EQ(host.log, (std::vector<std::string>{"changing 0", "change 2"}));
  EXPECT_EQ(host.GetWidget()->focusWidget(), tabs.GetWidget());
  ASSERT_EQ(tabs.downs.size(), 1u);
  CRect r;
  tabs.GetItemRect(2, &r);
  // MK_LBUTTON and the item's centre arrive as the control's own WM_LBUTTONDOWN, though the press
  // went to the strip.
  EXPECT_EQ(tabs.downs[0],
            (SwitchingTabs::Down{0, 2, static_cast<UINT>(MK_LBUTTON), (r.left + r.right) / 2, (r.top + r.bottom) / 2}));

  ClickTab(2);  // the tab already shown: nothing asked, nothing changed
  EXPECT_EQ(host.log.size(), 2u);
  EXPECT_EQ(tabs.downs.back().after, 2);

  // Once vetoed, the parent is still asked, logging changing 2, but tab 1 is never selected and no
  // change entry follows.
  host.veto = true;
  ClickTab(1);
  EXPECT_EQ(tabs.GetCurSel(), 2);
  EXPECT_EQ(host.log, (std::vector<std::string>{"changing 0", "change 2", "changing 2"}));
}

TEST_F(TabCtrlTest, KeysChooseTheNeighbourTab) {
  tabs.SetFocus();
  QWidget* control = tabs.GetWidget();
  uitest::TapKey(control, Qt::Key_Left, kEvdevLeft);  // no tab before the first
  EXPECT_TRUE(host.log.empty());
  uitest::TapKey(control, Qt::Key_Right, kEvdevRight);
  EXPECT_EQ(tabs.GetCurSel(), 1);
  tabs.SetCurSel(3);
  uitest::TapKey(control, Qt::Key_Right, kEvdevRight);  // no tab after the last
  EXPECT_EQ(tabs.GetCurSel(), 3);
  // Ctrl+Tab wraps past the last tab and Ctrl+Shift+Tab wraps back, whereas the arrows stop at the
  // ends.
  uitest::TapKey(control, Qt::Key_Tab, kEvdevTab, Qt::ControlModifier);  // round to the first
  EXPECT_EQ(tabs.GetCurSel(), 0);
  uitest::TapKey(control, Qt::Key_Backtab, kEvdevTab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(tabs.GetCurSel(), 3);
  uitest::TapKey(control, Qt::Key_Left, kEvdevLeft);
  EXPECT_EQ(tabs.GetCurSel(), 2);
  // Each move logs the old tab and then the new one; the blocked arrows and SetCurSel(3) log
  // nothing.
  EXPECT_EQ(host.log, (std::vector<std::string>{"changing 0", "change 1", "changing 3", "change 0", "changing 0",
                                                "change 3", "changing 3", "change 2"}));
}

TEST(TabCtrlTemplate, DialogTemplateMakesATabControl) {
  uitest::RecordingDialog form(uitest::HostTemplate({ui::TabControl(1000, 7, 25, 516, 288)}, 530, 320));
  ASSERT_TRUE(form.Create());
  CTabCtrl bound;
  ASSERT_TRUE(bound.SubclassDlgItem(1000, &form));
  EXPECT_EQ(bound.InsertItem(0, QStringLiteral("Default")), 0);
  EXPECT_EQ(bound.GetCurSel(), 0);
  CRect client;
  bound.GetClientRect(&client);
  // 516 by 288 dialog units give 774 by 468 pixels, which is 1.5 pixels a unit across and 1.625
  // down.
  EXPECT_EQ(client, CRect(0, 0, 774, 468));
}

}  // namespace
