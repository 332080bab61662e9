// The first placement of a main window whose form view shrinks it to fit before
// it is shown: under a window manager (openbox, started by the test) the whole
// frame with its title bar lies inside the screen; with none the window stands
// centred on the screen. Under a manager it asks for no position of its own.
#include <gtest/gtest.h>

#include <QScreen>
#include <QWindow>
#include <memory>

#include "platform/ui/dialogs/dialog_units.h"
#include "platform/ui/docview/form_view.h"
#include "platform/ui/keys/x11_display_internal.h"
#include "tests/platform/ui/docview/frame_test_support.h"
#include "tests/platform/ui/x11/window_manager.h"
#include "tests/platform/ui/x11/x11_test_support.h"

// Last: Xlib defines macros that clash with names in the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace frametest {
namespace {

using x11test::kXWaitMs;
using x11test::TopAncestor;

// A form smaller than the frame's default size in both directions.
ui::DialogTemplate SmallForm() {
  ui::DialogTemplate t;
  t.id = 101;
  t.cx = 300;
  t.cy = 200;
  t.style = WS_CHILD;
  t.items = {ui::PushButton(1002, QStringLiteral("Default"), 7, 7, 50, 14)};
  return t;
}

// Shrinks its frame to the form on its first update, as the editor's view does.
class FittingView : public CFormView {
 public:
  FittingView() : CFormView(SmallForm()) {}
  void OnInitialUpdate() override {
    CFormView::OnInitialUpdate();
    GetParentFrame()->RecalcLayout();
    ResizeParentToFit(TRUE);
  }
};

// A window's rectangle on the root window, by the X server.
QRect RootRect(Display* display, Window window) {
  Window root = 0;
  Window child = 0;
  int x = 0;
  int y = 0;
  unsigned width = 0;
  unsigned height = 0;
  unsigned border = 0;
  unsigned depth = 0;
  if (!XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth)) return QRect();
  XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child);
  return QRect(x, y, static_cast<int>(width), static_cast<int>(height));
}

// Whether the window asks for the position it has (a user-specified position),
// which a window manager then keeps even where it puts the title bar off the screen.
bool AsksForItsOwnPosition(Display* display, Window window) {
  XSizeHints hints{};
  long supplied = 0;
  if (!XGetWMNormalHints(display, window, &hints, &supplied)) return false;
  return (hints.flags & USPosition) != 0;
}

class FirstPlacementTest : public FrameTest {
 protected:
  void SetUp() override {
    REQUIRE_TEST_X_SERVER();
    x = testsupport::TestXServer();
    display = x->XDisplay();
    FrameTest::SetUp();
    TestApp::viewClass = RUNTIME_CLASS(FittingView);
  }
  void TearDown() override {
    FrameTest::TearDown();
    wm.Stop();
  }

  // Starts openbox on the test's server.
  void StartWindowManager() {
    std::string why;
    ASSERT_TRUE(wm.Start(*x, &why)) << why;
  }

  // Starts the application and waits until its frame is on the screen.
  void StartApp() {
    ASSERT_TRUE(app->InitInstance());
    QWidget* window = Frame()->GetWidget();
    ASSERT_TRUE(
        uitest::WaitUntil([window] { return window->isVisible() && window->windowHandle()->isExposed(); }, kXWaitMs));
    XSync(display, False);
  }

  QRect Screen() const { return QRect(0, 0, DisplayWidth(display, 0), DisplayHeight(display, 0)); }
  Window FrameWindow() { return static_cast<Window>(Frame()->GetWidget()->winId()); }

  testsupport::XvfbSession* x = nullptr;
  Display* display = nullptr;
  x11test::WindowManager wm;
};

TEST_F(FirstPlacementTest, WithoutAWindowManagerTheWindowIsCentredOnTheScreen) {
  ASSERT_FALSE(ui::XWindowManagerRuns().value_or(false));
  ASSERT_NO_FATAL_FAILURE(StartApp());
  const Window window = FrameWindow();
  const QRect placed = RootRect(display, window);
  // Shrunk to the form: the view holds it exactly.
  const CRect form = ui::MapDialogRect(CRect(0, 0, 300, 200));
  EXPECT_EQ(Frame()->GetActiveView()->GetWidget()->size(), QSize(form.Width(), form.Height()));
  const QRect screen = Screen();
  EXPECT_NEAR(placed.left(), (screen.width() - placed.width()) / 2, 1) << placed.left();
  EXPECT_NEAR(placed.top(), (screen.height() - placed.height()) / 2, 1) << placed.top();
}

TEST_F(FirstPlacementTest, UnderAWindowManagerTheFrameAndItsTitleBarAreOnTheScreen) {
  ASSERT_NO_FATAL_FAILURE(StartWindowManager());
  ASSERT_NO_FATAL_FAILURE(StartApp());
  const Window window = FrameWindow();
  EXPECT_FALSE(AsksForItsOwnPosition(display, window));
  // The manager has framed the window.
  ASSERT_TRUE(uitest::WaitUntil([&] { return TopAncestor(display, window) != window; }, kXWaitMs));
  ASSERT_TRUE(uitest::WaitUntil(
      [&] { return RootRect(display, TopAncestor(display, window)).top() < RootRect(display, window).top(); },
      kXWaitMs));
  const QRect frame = RootRect(display, TopAncestor(display, window));
  const QRect client = RootRect(display, window);
  const QRect screen = Screen();
  EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
  // The title bar: the frame's band above the client, all of it on the screen.
  const QRect titleBar(frame.left(), frame.top(), frame.width(), client.top() - frame.top());
  EXPECT_GT(titleBar.height(), 0);
  EXPECT_GE(titleBar.top(), 0);
  EXPECT_TRUE(screen.contains(titleBar));
}

}  // namespace
}  // namespace frametest
