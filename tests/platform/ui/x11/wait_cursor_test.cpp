// The wait cursor reaches the X server while the GUI thread blocks: a
// handler that waits for a device handles no event, so the cursor must be
// sent before BeginWaitCursor returns. The server's own word on the cursor
// it shows (XFixes, through the test's connection) is read while the thread
// sleeps without handling anything.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/ui/window/wait_cursor.h"
#include "tests/platform/ui/x11/x11_test_support.h"

// Last: Xlib's macros (Bool, Status) break Qt's and the test library's headers.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace {

using namespace x11test;

// The serial number of the cursor the server shows now; 0 when unknown.
unsigned long ShownCursor(Display* display) {
  XFixesCursorImage* image = XFixesGetCursorImage(display);
  if (!image) return 0;
  const unsigned long serial = image->cursor_serial;
  XFree(image);
  return serial;
}

// What the blocked thread does: nothing with the window system.
void Block() { std::this_thread::sleep_for(std::chrono::milliseconds(300)); }

TEST(WaitCursor, ShowsOnTheServerWhileTheThreadBlocksAndGoesAtItsEnd) {
  REQUIRE_TEST_X_SERVER();
  testsupport::XvfbSession& x = *testsupport::TestXServer();
  int event = 0;
  int error = 0;
  ASSERT_TRUE(XFixesQueryExtension(x.XDisplay(), &event, &error));
  uitest::RecordingDialog dialog(uitest::HostTemplate({ui::EditText(1001, 10, 10, 80, 12)}));
  ASSERT_TRUE(dialog.Create());
  ASSERT_TRUE(ShowActive(dialog));
  QWidget* window = dialog.GetWidget();
  const QPoint centre = window->mapToGlobal(window->rect().center());
  x.MoveTo(centre.x(), centre.y());
  ASSERT_TRUE(uitest::WaitUntil([&] { return window->underMouse(); }, kXWaitMs));
  uitest::Spin(100);
  const unsigned long plain = ShownCursor(x.XDisplay());
  ASSERT_NE(plain, 0u);

  ui::BeginWaitCursor();
  Block();
  const unsigned long waiting = ShownCursor(x.XDisplay());
  ui::EndWaitCursor();
  Block();
  const unsigned long after = ShownCursor(x.XDisplay());

  EXPECT_NE(waiting, plain) << "the wait cursor did not reach the server while the thread blocked";
  EXPECT_NE(after, waiting) << "the wait cursor stayed after its end";
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
