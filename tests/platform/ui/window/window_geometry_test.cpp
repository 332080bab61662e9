/*
 * Tests how geometry changes and mouse input reach CWnd handlers. It covers WM_SIZE sent at once
 * with the client size, and SetWindowPos moving, resizing, restacking, showing, hiding and
 * activating windows. It also checks that mouse buttons become button messages with MK_ flags and
 * client coordinates, and that a handler may withhold a press from default handling. RecordingWnd
 * logs each size and button message with lParam split into x and y, then calls Default, so normal
 * handling still runs. The fixture gives each test a shown 400 x 300 parent; the last test makes
 * its own popup to watch minimize, restore and maximize.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/ui/controls/button.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

struct Message {
  UINT message;
  WPARAM wParam;
  int x;  // low and high word of lParam
  int y;
  bool operator==(const Message&) const = default;
};

// A window that records its size and mouse-button messages.
class RecordingWnd : public CWnd {
 public:
  RecordingWnd() {
    for (UINT m :
         {WM_SIZE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_MBUTTONDOWN}) {
      MapMessage(m, [this, m](WPARAM w, LPARAM l) {
        log.push_back({m, w, GET_X_LPARAM(l), GET_Y_LPARAM(l)});
        // Default keeps the window's normal handling for each logged message, so recording changes
        // nothing else.
        return Default();
      });
    }
  }
  std::vector<Message> log;
};

void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QMouseEvent event(type, at, target->mapToGlobal(at), button, held, mods);
  QApplication::sendEvent(target, &event);
}

class WindowGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent.Create(QString(), WS_VISIBLE, CRect(0, 0, 400, 300), nullptr));
    parent.GetWidget()->show();
  }
  CWnd parent;
};

TEST_F(WindowGeometryTest, SizeMessagesCarryTheClientSizeAtOnceEvenWhenHidden) {
  RecordingWnd child;
  ASSERT_TRUE(child.Create(QString(), WS_CHILD, CRect(5, 5, 105, 55), &parent, 1));
  // Creating the hidden child already sends WM_SIZE with its client size: 105 - 5 = 100 by 55 - 5
  // = 50.
  EXPECT_EQ(child.log, (std::vector<Message>{{WM_SIZE, SIZE_RESTORED, 100, 50}}));
  child.MoveWindow(0, 0, 120, 60);
  EXPECT_EQ(child.log.back(), (Message{WM_SIZE, SIZE_RESTORED, 120, 60}));
  // SWP_NOMOVE keeps the position, so only the 200 x 70 size is applied.
  child.SetWindowPos(nullptr, 0, 0, 200, 70, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(child.log.back(), (Message{WM_SIZE, SIZE_RESTORED, 200, 70}));
  const size_t count = child.log.size();
  child.SetWindowPos(nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);  // a move alone changes no size
  EXPECT_EQ(child.log.size(), count);
  EXPECT_EQ(child.GetWidget()->pos(), QPoint(30, 40));
  EXPECT_EQ(child.GetWidget()->size(), QSize(200, 70));
}

TEST_F(WindowGeometryTest, SetWindowPosPlacesOrdersShowsAndHides) {
  CWnd first;
  CWnd second;
  ASSERT_TRUE(first.Create(QString(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 1));
  ASSERT_TRUE(second.Create(QString(), WS_CHILD, CRect(0, 0, 10, 10), &parent, 2));
  // Qt keeps raised widgets last among their siblings, so the last child is the topmost one.
  auto topmost = [this] { return parent.GetWidget()->children().last(); };
  // second was created later, so it starts on top.
  ASSERT_EQ(topmost(), second.GetWidget());

  // wndTop raises first, and SWP_HIDEWINDOW hides it in the same call; the new geometry is applied
  // as well.
  EXPECT_TRUE(first.SetWindowPos(&CWnd::wndTop, 2, 30, 770, 430, SWP_HIDEWINDOW));
  EXPECT_EQ(topmost(), first.GetWidget());
  EXPECT_EQ(first.GetWidget()->geometry(), QRect(2, 30, 770, 430));
  EXPECT_FALSE(first.IsWindowVisible());

  EXPECT_TRUE(second.SetWindowPos(&CWnd::wndTop, 2, 30, 770, 430, SWP_SHOWWINDOW));
  EXPECT_EQ(topmost(), second.GetWidget());
  EXPECT_TRUE(second.IsWindowVisible());

  // With NOSIZE, NOMOVE and NOZORDER set, the 9, 9 are ignored; only the hide takes effect, and
  // the order stays as it was.
  EXPECT_TRUE(second.SetWindowPos(nullptr, 9, 9, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_HIDEWINDOW));
  EXPECT_EQ(second.GetWidget()->geometry(), QRect(2, 30, 770, 430));
  EXPECT_FALSE(second.IsWindowVisible());
  EXPECT_EQ(topmost(), second.GetWidget());

  // HWND_BOTTOM moves second to the front of the children list, which is the bottom of the stack.
  EXPECT_TRUE(::SetWindowPos(second.m_hWnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
  EXPECT_EQ(parent.GetWidget()->children().first(), second.GetWidget());
  // Passing a window handle as the insert-after places second just below first.
  EXPECT_TRUE(::SetWindowPos(second.m_hWnd, first.m_hWnd, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
  const QObjectList order = parent.GetWidget()->children();
  EXPECT_EQ(order.indexOf(second.GetWidget()) + 1, order.indexOf(first.GetWidget()));  // just below it
  // A null window fails.
  EXPECT_FALSE(::SetWindowPos(nullptr, HWND_TOP, 0, 0, 0, 0, 0));
}

TEST_F(WindowGeometryTest, TopLevelWindowIsActivatedUnlessAskedNotTo) {
  CWnd other;
  ASSERT_TRUE(other.Create(QString(), WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr));
  CWnd moved;
  ASSERT_TRUE(moved.Create(QString(), WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr));
  // Activation goes through the window system, so the test waits until it has happened.
  other.GetWidget()->activateWindow();
  ASSERT_TRUE(uitest::WaitUntil([&] { return QApplication::activeWindow() == other.GetWidget(); }));

  // SWP_NOACTIVATE moves the window without activating it; the spin gives any activation time to
  // show up.
  moved.SetWindowPos(&CWnd::wndTop, 60, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  uitest::Spin(20);
  EXPECT_EQ(QApplication::activeWindow(), other.GetWidget());
  // Without the flag, the move with wndTop activates moved.
  moved.SetWindowPos(&CWnd::wndTop, 70, 0, 0, 0, SWP_NOSIZE);
  EXPECT_TRUE(uitest::WaitUntil([&] { return QApplication::activeWindow() == moved.GetWidget(); }));
}

TEST_F(WindowGeometryTest, MouseButtonsReachTheHandlerWithKeysAndClientCoordinates) {
  RecordingWnd child;
  ASSERT_TRUE(child.Create(QString(), WS_CHILD | WS_VISIBLE, CRect(20, 20, 120, 80), &parent, 1));
  // Cleared to drop the WM_SIZE that Create logged.
  child.log.clear();
  QWidget* w = child.GetWidget();
  SendMouse(w, QEvent::MouseButtonPress, QPoint(5, 7), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
  SendMouse(w, QEvent::MouseButtonRelease, QPoint(5, 7), Qt::LeftButton, Qt::NoButton);
  SendMouse(w, QEvent::MouseButtonDblClick, QPoint(6, 8), Qt::LeftButton, Qt::LeftButton);
  // A right press while the left button is still held yields both button flags, plus MK_CONTROL
  // from the modifier.
  SendMouse(w, QEvent::MouseButtonPress, QPoint(9, 1), Qt::RightButton, Qt::RightButton | Qt::LeftButton,
            Qt::ControlModifier);
  SendMouse(w, QEvent::MouseButtonRelease, QPoint(9, 1), Qt::RightButton, Qt::LeftButton);
  SendMouse(w, QEvent::MouseButtonPress, QPoint(0, 0), Qt::MiddleButton, Qt::MiddleButton);
  const std::vector<Message> expected{
      {WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, 5, 7},
      {WM_LBUTTONUP, 0, 5, 7},
      {WM_LBUTTONDBLCLK, MK_LBUTTON, 6, 8},
      {WM_RBUTTONDOWN, MK_RBUTTON | MK_LBUTTON | MK_CONTROL, 9, 1},
      {WM_RBUTTONUP, MK_LBUTTON, 9, 1},
      {WM_MBUTTONDOWN, MK_MBUTTON, 0, 0},
  };
  EXPECT_EQ(child.log, expected);
}

// A push button whose handler may keep the press from the button's own handling.
class GuardedButton : public CButton {
 public:
  GuardedButton() {
    // Returning 0 without Default keeps the press from the button, so no press and no click
    // follow.
    MapMessage(WM_LBUTTONDOWN, [this](WPARAM, LPARAM) { return passOn ? Default() : LRESULT{0}; });
  }
  bool passOn = true;
};

TEST_F(WindowGeometryTest, DefaultHandlingOfAButtonPressIsTheHandlersChoice) {
  uitest::RecordingDialog host(uitest::HostTemplate({ui::PushButton(1018, QStringLiteral("OK"), 10, 10, 50, 14)}));
  ASSERT_TRUE(host.Create());
  host.GetWidget()->show();
  GuardedButton button;
  // SubclassDlgItem attaches to the dialog's existing button 1018, so its WM_LBUTTONDOWN passes
  // through GuardedButton's handler.
  ASSERT_TRUE(button.SubclassDlgItem(1018, &host));
  QWidget* w = button.GetWidget();
  const QPoint centre = w->rect().center();
  SendMouse(w, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
  SendMouse(w, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(host.commands.size(), 1u);  // passed on: the button was pressed and clicked

  button.passOn = false;
  SendMouse(w, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
  SendMouse(w, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(host.commands.size(), 1u);  // kept: no press, no click
}

}  // namespace

namespace {

TEST(WindowSizeTypes, MinimizedHasNoClientAreaAndRestoredGetsItBack) {
  RecordingWnd frame;
  ASSERT_TRUE(frame.Create(QString(), WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr));
  frame.log.clear();
  // Minimizing reports SIZE_MINIMIZED with a 0 x 0 client area.
  frame.GetWidget()->showMinimized();
  ASSERT_FALSE(frame.log.empty());
  EXPECT_EQ(frame.log.back(), (Message{WM_SIZE, SIZE_MINIMIZED, 0, 0}));
  frame.GetWidget()->showNormal();
  // The popup has no bars, so restoring reports the full 300 x 200.
  EXPECT_EQ(frame.log.back(), (Message{WM_SIZE, SIZE_RESTORED, 300, 200}));
  frame.GetWidget()->showMaximized();
  // Maximizing completes through the window system, so the test waits for SIZE_MAXIMIZED and
  // compares against whatever size the widget got.
  EXPECT_TRUE(uitest::WaitUntil([&] { return frame.log.back().wParam == SIZE_MAXIMIZED; }));
  const QSize maximized = frame.GetWidget()->size();
  EXPECT_EQ(frame.log.back(), (Message{WM_SIZE, SIZE_MAXIMIZED, maximized.width(), maximized.height()}));
}

}  // namespace
