/*
 * Tests TrackMouseEvent on a CWnd that is backed by a Qt widget. TrackedWnd records the point of
 * each WM_MOUSEHOVER and counts each WM_MOUSELEAVE. MoveTo and Leave send synthetic Qt events
 * straight to the widget, and Arm builds the tracking request. The tests check three things: a
 * hover fires once at the resting point and then ends hover tracking, moving out of the hover
 * rectangle restarts the wait, and cancel or bad requests deliver nothing. In each hover test the
 * pointer is moved before arming, so the hover has a point to report.
 */
#include "platform/ui/window/mouse_tracking.h"

#include <gtest/gtest.h>

#include <QMouseEvent>

#include "platform/ui/window/wnd.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

class TrackedWnd : public CWnd {
 public:
  TrackedWnd() {
    MapMessage(WM_MOUSEHOVER, [this](WPARAM, LPARAM l) {
      // The hover's lParam carries client coordinates, so they compare directly with the point
      // that was given to MoveTo.
      hovers.emplace_back(GET_X_LPARAM(l), GET_Y_LPARAM(l));
      return LRESULT{0};
    });
    MapMessage(WM_MOUSELEAVE, [this](WPARAM, LPARAM) {
      ++leaves;
      return LRESULT{0};
    });
  }
  std::vector<CPoint> hovers;
  int leaves = 0;
};

void MoveTo(QWidget* w, QPoint p) {
  // The event is sent, not posted, so tracking sees the new position before sendEvent returns; the
  // global point is derived from the widget so both positions agree.
  QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

void Leave(QWidget* w) {
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(w, &leave);
}

BOOL Arm(HWND hwnd, DWORD flags, DWORD hoverMs) {
  TRACKMOUSEEVENT t;
  t.dwFlags = flags;
  t.hwndTrack = hwnd;
  t.dwHoverTime = hoverMs;
  return TrackMouseEvent(&t);
}

TEST(MouseTracking, OneHoverAfterRestingThenLeave) {
  TrackedWnd wnd;
  ASSERT_TRUE(wnd.Create(QString(), WS_VISIBLE, CRect(0, 0, 60, 60), nullptr));
  MoveTo(wnd.GetWidget(), QPoint(20, 30));
  // A hover time of 1 ms makes the hover due almost at once, so the wait below is short.
  ASSERT_TRUE(Arm(wnd.m_hWnd, TME_HOVER | TME_LEAVE, 1));
  ASSERT_TRUE(uitest::WaitUntil([&] { return !wnd.hovers.empty(); }));
  EXPECT_EQ(wnd.hovers[0], CPoint(20, 30));
  MoveTo(wnd.GetWidget(), QPoint(40, 40));
  // This gives the event loop time in which a second hover would fire if hover tracking had stayed
  // on.
  uitest::Spin(5);
  EXPECT_EQ(wnd.hovers.size(), 1u);  // hover tracking ended with the report
  Leave(wnd.GetWidget());
  EXPECT_EQ(wnd.leaves, 1);
  Leave(wnd.GetWidget());
  EXPECT_EQ(wnd.leaves, 1);  // leave tracking ended too
}

TEST(MouseTracking, MovingOutOfTheHoverRectangleRestartsTheWait) {
  TrackedWnd wnd;
  ASSERT_TRUE(wnd.Create(QString(), WS_VISIBLE, CRect(0, 0, 60, 60), nullptr));
  MoveTo(wnd.GetWidget(), QPoint(10, 10));
  ASSERT_TRUE(Arm(wnd.m_hWnd, TME_HOVER, 30));
  // 20 of the 30 ms pass here; after the restart at (30, 30), only 15 more ms pass, which is short
  // of 30, so no hover is expected yet.
  uitest::Spin(20);
  MoveTo(wnd.GetWidget(), QPoint(11, 11));  // within the rectangle: the wait goes on
  MoveTo(wnd.GetWidget(), QPoint(30, 30));  // out of it: a new wait from here
  uitest::Spin(15);
  EXPECT_TRUE(wnd.hovers.empty());
  ASSERT_TRUE(uitest::WaitUntil([&] { return !wnd.hovers.empty(); }));
  EXPECT_EQ(wnd.hovers[0], CPoint(30, 30));
}

TEST(MouseTracking, CancelAndInvalidRequests) {
  TrackedWnd wnd;
  ASSERT_TRUE(wnd.Create(QString(), WS_VISIBLE, CRect(0, 0, 60, 60), nullptr));
  ASSERT_TRUE(Arm(wnd.m_hWnd, TME_HOVER | TME_LEAVE, 1));
  // Cancelling with both flags ends both kinds of tracking, so neither the 1 ms hover nor the
  // later leave reaches the window.
  ASSERT_TRUE(Arm(wnd.m_hWnd, TME_CANCEL | TME_HOVER | TME_LEAVE, 0));
  uitest::Spin(5);
  Leave(wnd.GetWidget());
  EXPECT_TRUE(wnd.hovers.empty());
  EXPECT_EQ(wnd.leaves, 0);

  TRACKMOUSEEVENT wrongSize;
  wrongSize.cbSize = 4;
  wrongSize.hwndTrack = wnd.m_hWnd;
  wrongSize.dwFlags = TME_LEAVE;
  EXPECT_FALSE(TrackMouseEvent(&wrongSize));
  // A request without a window is refused.
  EXPECT_FALSE(Arm(nullptr, TME_LEAVE, 0));
}

}  // namespace
