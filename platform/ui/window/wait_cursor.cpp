#include "platform/ui/window/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

#include "platform/ui/keys/x11_display_internal.h"

#if QT_CONFIG(xcb)
#include <X11/Xlib.h>
#endif

namespace ui {
namespace {

// Sends what the window system has been asked so far, without handling any
// event: the thread that asked may block next, and no event may run a
// handler inside the one that waits.
void FlushWindowSystem() {
#if QT_CONFIG(xcb)
  // Xlib shares Qt's xcb connection: its flush sends Qt's requests too.
  if (Display* display = ApplicationXDisplay()) XFlush(display);
#endif
}

}  // namespace

void BeginWaitCursor() {
  if (!qGuiApp) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  FlushWindowSystem();
}

void EndWaitCursor() {
  if (!qGuiApp) return;
  QGuiApplication::restoreOverrideCursor();
  FlushWindowSystem();
}

}  // namespace ui
