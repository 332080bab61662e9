/*
 * Tests the scroll bars that a window gets from WS_VSCROLL and WS_HSCROLL. It covers how they
 * shrink the client area, where children live, how range and position are clamped, hiding or
 * disabling a bar with nothing to scroll, and the WM_VSCROLL and WM_HSCROLL messages that clicks
 * and drags on the bars produce. ScrolledWnd logs each scroll message together with the track
 * position read inside the handler, and logs each WM_SIZE. Its onScroll lets a test act like an
 * application that moves the position. The fixture creates a shown 300 x 200 window with both
 * bars. Part asks the Qt style where a bar's arrows, page areas and thumb lie, so clicks land on
 * the intended part. In these tests a click or drag changes the position only when the handler
 * sets it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <functional>

#include "platform/ui/controls/button.h"
#include "platform/ui/window/native_window_internal.h"
#include "platform/ui/window/scroll_frame_internal.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

constexpr int kBar = 17;  // a window's scroll bar is 17 pixels thick

struct ScrollMessage {
  UINT message;
  UINT code;
  int pos;
  int trackPos;  // SIF_TRACKPOS as the handler sees it
  bool operator==(const ScrollMessage&) const = default;
};

// A window that records its scroll and size messages; onScroll may act on them.
class ScrolledWnd : public CWnd {
 public:
  ScrolledWnd() {
    for (UINT message : {WM_VSCROLL, WM_HSCROLL}) {
      MapMessage(message, [this, message](WPARAM w, LPARAM l) {
        EXPECT_EQ(l, 0);  // no scroll bar control: the window's own bar
        SCROLLINFO info;
        // The track position is read inside the handler, so the log shows what the bar exposes at
        // the moment the message arrives; after a drag it reads 0 again by SB_ENDSCROLL.
        GetScrollInfo(message == WM_VSCROLL ? SB_VERT : SB_HORZ, &info, SIF_TRACKPOS);
        // The code and the position are unpacked from the low and high words of wParam.
        scrolls.push_back({message, LOWORD(w), HIWORD(w), info.nTrackPos});
        if (onScroll) onScroll(message, LOWORD(w), HIWORD(w));
        return LRESULT{0};
      });
    }
    MapMessage(WM_SIZE, [this](WPARAM, LPARAM l) {
      sizes.emplace_back(LOWORD(l), HIWORD(l));
      return LRESULT{0};
    });
  }
  std::vector<ScrollMessage> scrolls;
  std::vector<std::pair<int, int>> sizes;
  // Empty by default: the message is only logged, and the bar's position stays where it was.
  std::function<void(UINT, UINT, int)> onScroll;

  // Reaches the QScrollBar behind the window's SB_VERT or SB_HORZ bar through the native link of
  // the window's handle.
  QScrollBar* Bar(int bar) const { return ui::NativeLink::FromHandle(m_hWnd)->ScrollBars()->Bar(bar); }
};

class ScrollBarsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(wnd.Create(QString(), WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, CRect(0, 0, 300, 200), nullptr));
    // Showing the window makes isVisible on a bar reflect the bar's own state rather than a hidden
    // parent.
    wnd.GetWidget()->show();
  }

  // Range 0..max with the given page, position 0.
  void SetRange(int bar, int max, UINT page, UINT extra = 0) {
    SCROLLINFO info;
    // extra lets a test add flags such as SIF_DISABLENOSCROLL to the same request.
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | extra;
    info.nMin = 0;
    info.nMax = max;
    info.nPage = page;
    info.nPos = 0;
    wnd.SetScrollInfo(bar, &info);
  }

  static QRect Part(QScrollBar* bar, QStyle::SubControl part) {
    // The option is filled from the bar's current state, so the rectangles match what the style
    // draws; the thumb's place depends on sliderPosition and pageStep.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
  }

  static void Mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    // The changing button is always the left one; held is the state after the event, so a press
    // passes LeftButton and a release passes NoButton.
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
  }
  static void Click(QWidget* target, QPoint at) {
    Mouse(target, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(target, QEvent::MouseButtonRelease, at, Qt::NoButton);
  }

  ScrolledWnd wnd;
};

TEST_F(ScrollBarsTest, ClientAreaLiesInsideTheBars) {
  CRect client;
  wnd.GetClientRect(&client);
  // Each bar takes 17 pixels from the client area: 300 - 17 = 283 wide and 200 - 17 = 183 high,
  // while the window rect keeps 300 x 200.
  EXPECT_EQ(client, CRect(0, 0, 300 - kBar, 200 - kBar));
  CRect window;
  wnd.GetWindowRect(&window);
  EXPECT_EQ(window.Width(), 300);
  EXPECT_EQ(window.Height(), 200);
  ASSERT_FALSE(wnd.sizes.empty());
  // WM_SIZE reports the client size, not the window size.
  EXPECT_EQ(wnd.sizes.back(), std::make_pair(300 - kBar, 200 - kBar));

  CWnd onlyVertical;
  ASSERT_TRUE(onlyVertical.Create(QString(), WS_VSCROLL, CRect(0, 0, 100, 50), nullptr));
  onlyVertical.GetClientRect(&client);
  // With only a vertical bar, the width drops to 83 and the height keeps all 50 pixels.
  EXPECT_EQ(client, CRect(0, 0, 100 - kBar, 50));
}

TEST_F(ScrollBarsTest, ChildrenLiveInTheClientArea) {
  ui::DialogTemplate t = uitest::HostTemplate({ui::PushButton(2401, QString(), 0, 0, 40, 40)}, 100, 100);
  // Giving the page its own bars shrinks its client area as well.
  t.style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL;
  uitest::RecordingDialog page(t);
  ASSERT_TRUE(page.Create(&wnd));
  EXPECT_EQ(page.GetParent(), &wnd);
  CRect client;
  page.GetClientRect(&client);
  EXPECT_EQ(client, CRect(0, 0, 150 - kBar, 163 - kBar));  // 100 x 100 dialog units

  CWnd* button = page.GetDlgItem(2401);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetParent(), &page);
  // The button lives in the page's client widget, not in the frame that also holds the bars.
  EXPECT_EQ(button->GetWidget()->parentWidget(), ui::NativeLink::FromHandle(page.m_hWnd)->Client());
  static_cast<QPushButton*>(button->GetWidget())->click();
  ASSERT_EQ(page.commands.size(), 1u);
  EXPECT_EQ(page.commands[0].first, MAKEWPARAM(2401, BN_CLICKED));

  CButton created;
  ASSERT_TRUE(created.Create(QStringLiteral("X:0"), WS_CHILD | WS_VISIBLE, CRect(45, 15, 105, 40), &page, 2402));
  EXPECT_EQ(page.GetDlgItem(2402), &created);
  // Create takes client coordinates, so the widget sits at (45, 15) within the client widget.
  EXPECT_EQ(created.GetWidget()->pos(), QPoint(45, 15));
}

TEST_F(ScrollBarsTest, DefaultsAndClampedValues) {
  SCROLLINFO info;
  // Before any SetScrollInfo call, the bar reports a range of 0..100, no page and position 0.
  ASSERT_TRUE(wnd.GetScrollInfo(SB_VERT, &info));
  EXPECT_EQ(info.nMin, 0);
  EXPECT_EQ(info.nMax, 100);
  EXPECT_EQ(info.nPage, 0u);
  EXPECT_EQ(info.nPos, 0);

  SetRange(SB_VERT, 1630, 183);
  // The last position shows the last page: 1630 - (183 - 1).
  EXPECT_EQ(wnd.SetScrollPos(SB_VERT, 5000), 0);
  EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 1448);
  // SetScrollPos returns the previous position, which is 1448 after the earlier clamp, and the new
  // -3 is clamped up to 0.
  EXPECT_EQ(wnd.SetScrollPos(SB_VERT, -3), 1448);
  EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 0);
  // The Qt bar's maximum is the last position, 1448, not nMax, 1630.
  EXPECT_EQ(wnd.Bar(SB_VERT)->maximum(), 1448);

  SCROLLINFO big;
  big.fMask = SIF_PAGE;
  big.nPage = 5000;  // cut to the range's 1631 units
  wnd.SetScrollInfo(SB_VERT, &big);
  ASSERT_TRUE(wnd.GetScrollInfo(SB_VERT, &info, SIF_PAGE));
  // 1631 units is the whole range: nMax - nMin + 1 = 1630 - 0 + 1.
  EXPECT_EQ(info.nPage, 1631u);
  // A null window has no scroll position, and 0 comes back.
  EXPECT_EQ(::GetScrollPos(nullptr, SB_VERT), 0);

  CWnd plain;
  ASSERT_TRUE(plain.Create(QString(), 0, CRect(0, 0, 10, 10), nullptr));
  // Without WS_VSCROLL or WS_HSCROLL the window has no bars, so both calls fail.
  EXPECT_FALSE(plain.GetScrollInfo(SB_VERT, &info));
  EXPECT_FALSE(plain.SetScrollInfo(SB_VERT, &info));
}

TEST_F(ScrollBarsTest, NothingToScrollHidesTheBarOrDisablesIt) {
  // Cleared so that only the WM_SIZE caused by the range change is counted.
  wnd.sizes.clear();
  SetRange(SB_VERT, 100, 183);  // the page holds the whole range
  EXPECT_FALSE(wnd.Bar(SB_VERT)->isVisible());
  // Hiding the bar also clears WS_VSCROLL, so the style and the bar agree.
  EXPECT_FALSE(wnd.GetStyle() & WS_VSCROLL);
  CRect client;
  wnd.GetClientRect(&client);
  // The vertical bar's 17 pixels return to the width, giving 300; the height stays 183 because the
  // horizontal bar remains.
  EXPECT_EQ(client, CRect(0, 0, 300, 200 - kBar));
  ASSERT_EQ(wnd.sizes.size(), 1u);  // the handler hears of the larger client area at once
  EXPECT_EQ(wnd.sizes[0], std::make_pair(300, 200 - kBar));

  // A page of 200 is smaller than the 1631-unit range, so the bar and WS_VSCROLL come back.
  SetRange(SB_VERT, 1630, 200);  // something to scroll again
  EXPECT_TRUE(wnd.Bar(SB_VERT)->isVisible());
  EXPECT_TRUE(wnd.GetStyle() & WS_VSCROLL);

  // A page of 300 covers all 101 units, but SIF_DISABLENOSCROLL keeps the bar shown and disabled,
  // so the client area does not grow.
  SetRange(SB_HORZ, 100, 300, SIF_DISABLENOSCROLL);
  EXPECT_TRUE(wnd.Bar(SB_HORZ)->isVisible());
  EXPECT_FALSE(wnd.Bar(SB_HORZ)->isEnabled());
  wnd.GetClientRect(&client);
  EXPECT_EQ(client, CRect(0, 0, 300 - kBar, 200 - kBar));
  // A page of 283 is smaller than the 1081-unit range, so the bar is enabled again.
  SetRange(SB_HORZ, 1080, 283, SIF_DISABLENOSCROLL);
  EXPECT_TRUE(wnd.Bar(SB_HORZ)->isEnabled());
}

TEST_F(ScrollBarsTest, ArrowAndPageClicksAskTheWindowAndTheBarWaits) {
  SetRange(SB_VERT, 1000, 100);
  QScrollBar* bar = wnd.Bar(SB_VERT);
  const QRect down = Part(bar, QStyle::SC_ScrollBarAddLine);
  const QRect up = Part(bar, QStyle::SC_ScrollBarSubLine);
  const QRect pageDown = Part(bar, QStyle::SC_ScrollBarAddPage);

  Click(bar, up.center());  // at the top the window is still asked
  Click(bar, down.center());
  EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 0);  // nobody moved it
  EXPECT_EQ(bar->value(), 0);

  // This acts like an application that handles only page-down, moving by one 100-unit page.
  wnd.onScroll = [this](UINT, UINT code, int) {
    if (code == SB_PAGEDOWN) wnd.SetScrollPos(SB_VERT, wnd.GetScrollPos(SB_VERT) + 100);
  };
  Click(bar, pageDown.center());
  EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 100);
  // The Qt bar follows the position that was set from inside the handler.
  EXPECT_EQ(bar->value(), 100);

  // Each click sends its action and then SB_ENDSCROLL, with 0 in the position word; the last track
  // position is 100 because the handler had moved the bar by then.
  const std::vector<ScrollMessage> expected{
      {WM_VSCROLL, SB_LINEUP, 0, 0},    {WM_VSCROLL, SB_ENDSCROLL, 0, 0}, {WM_VSCROLL, SB_LINEDOWN, 0, 0},
      {WM_VSCROLL, SB_ENDSCROLL, 0, 0}, {WM_VSCROLL, SB_PAGEDOWN, 0, 0},  {WM_VSCROLL, SB_ENDSCROLL, 0, 100},
  };
  EXPECT_EQ(wnd.scrolls, expected);
}

TEST_F(ScrollBarsTest, IgnoredDragSpringsBackAndAFollowedOneStays) {
  SetRange(SB_HORZ, 1080, 283);
  QScrollBar* bar = wnd.Bar(SB_HORZ);
  // The thumb rectangle is taken at position 0, before any drag.
  const QRect thumb = Part(bar, QStyle::SC_ScrollBarSlider);
  const QPoint start = thumb.center();
  const QPoint end = start + QPoint(40, 0);

  Mouse(bar, QEvent::MouseButtonPress, start, Qt::LeftButton);
  Mouse(bar, QEvent::MouseMove, end, Qt::LeftButton);
  // The position the thumb reached during the drag, in scroll units rather than pixels.
  const int track = bar->sliderPosition();
  EXPECT_GT(track, 0);  // the thumb follows the mouse while it is held
  Mouse(bar, QEvent::MouseButtonRelease, end, Qt::NoButton);
  EXPECT_EQ(bar->value(), 0);  // and springs back: nobody set the position
  EXPECT_EQ(wnd.GetScrollPos(SB_HORZ), 0);

  // A drag sends SB_THUMBTRACK while moving and SB_THUMBPOSITION on release, both carrying the
  // drag position; by SB_ENDSCROLL the track position is back to 0.
  const std::vector<ScrollMessage> expected{
      {WM_HSCROLL, SB_THUMBTRACK, track, track},
      {WM_HSCROLL, SB_THUMBPOSITION, track, track},
      {WM_HSCROLL, SB_ENDSCROLL, 0, 0},
  };
  EXPECT_EQ(wnd.scrolls, expected);

  wnd.scrolls.clear();
  // Setting the position from both thumb codes makes the dragged thumb stay where it was released.
  wnd.onScroll = [this](UINT, UINT code, int pos) {
    if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) wnd.SetScrollPos(SB_HORZ, pos);
  };
  Mouse(bar, QEvent::MouseButtonPress, start, Qt::LeftButton);
  Mouse(bar, QEvent::MouseMove, end, Qt::LeftButton);
  Mouse(bar, QEvent::MouseButtonRelease, end, Qt::NoButton);
  // The second drag repeats the same press, move and release, so it reaches the same track
  // position.
  EXPECT_EQ(wnd.GetScrollPos(SB_HORZ), track);
  EXPECT_EQ(bar->value(), track);
}

TEST_F(ScrollBarsTest, ScrollWindowMovesTheChildren) {
  CButton key;
  ASSERT_TRUE(key.Create(QString(), WS_CHILD | WS_VISIBLE, CRect(45, 45, 105, 105), &wnd, 2401));
  // ScrollWindow adds its offsets to each child's position: (45, 45) plus (0, -50) gives (45, -5),
  // then plus (-20, 50) gives (25, 45).
  wnd.ScrollWindow(0, -50);
  EXPECT_EQ(key.GetWidget()->pos(), QPoint(45, -5));
  wnd.ScrollWindow(-20, 50);
  EXPECT_EQ(key.GetWidget()->pos(), QPoint(25, 45));

  wnd.ShowWindow(SW_HIDE);  // a hidden window's children move all the same
  wnd.ScrollWindow(0, -30);
  // (25, 45) plus (0, -30) gives (25, 15).
  EXPECT_EQ(key.GetWidget()->pos(), QPoint(25, 15));
}

}  // namespace
