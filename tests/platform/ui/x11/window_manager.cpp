/*
 * Starts openbox as a child process on the test X server and waits until it really manages
 * windows. Start gives it a temporary home with its own XDG folders, then waits in two stages:
 * first until the display layer reports a window manager, then until a throwaway probe window gets
 * a frame. TopAncestor detects the frame by walking up the window tree. Stop ends the child
 * process and drops it, and is harmless when nothing was started.
 */
#include "tests/platform/ui/x11/window_manager.h"

#include <QApplication>

#include "platform/ui/keys/x11_display_internal.h"
#include "tests/platform/ui/x11/x11_test_support.h"

// Last: Xlib defines macros that clash with names in the headers above.
#include <X11/Xlib.h>

namespace x11test {

// Climbs one parent per XQueryTree call and stops below the root. For a client window inside a
// frame, the frame's parent is the root, so the frame is returned; if a query fails, the window
// reached so far is returned.
unsigned long TopAncestor(Display* display, unsigned long window) {
  for (;;) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return window;
    if (children) XFree(children);
    if (parent == root || parent == 0) return window;
    window = parent;
  }
}

bool WindowManager::Start(testsupport::XvfbSession& x, std::string* why) {
  // The comma expression stores the reason and then yields false, so why must never be null.
  if (!m_home.isValid()) return *why = "no home folder for openbox", false;
  if (!testsupport::ProgramOnPath("openbox")) return *why = "openbox is not installed (scripts/setup.sh)", false;
  m_process = std::make_unique<testsupport::ChildProcess>();
  const std::string dir = m_home.path().toStdString();
  testsupport::ChildProcess::Options options;
  options.argv = {"openbox"};
  // The XDG folders all sit inside the temporary home, so openbox finds its configuration, cache
  // and data there.
  options.env = {{"DISPLAY", x.DisplayName()},
                 {"HOME", dir},
                 {"XDG_CONFIG_HOME", dir + "/config"},
                 {"XDG_CACHE_HOME", dir + "/cache"},
                 {"XDG_DATA_HOME", dir + "/data"}};
  if (!m_process->Start(options)) return *why = m_process->Error(), false;
  if (!uitest::WaitUntil([] { return ui::XWindowManagerRuns().value_or(false); }, kXWaitMs))
    return *why = "openbox did not start", false;
  // It says so before it manages new windows: it does once it frames one.
  Display* display = x.XDisplay();
  bool framed = false;
  // With kXWaitMs at 3000, this makes 12 probes of 250 ms each. Each probe is destroyed and synced
  // before the next one, so probes never pile up.
  for (int attempt = 0; attempt < kXWaitMs / 250 && !framed; ++attempt) {
    const Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    XMapWindow(display, probe);
    XSync(display, False);
    // Framed means the probe has been reparented, so its top ancestor is no longer the probe
    // itself.
    framed = uitest::WaitUntil([&] { return TopAncestor(display, probe) != probe; }, 250);
    XDestroyWindow(display, probe);
    XSync(display, False);
  }
  if (!framed) return *why = "openbox frames no window", false;
  // Qt learns of the manager from the root window's properties.
  QApplication::processEvents();
  return true;
}

void WindowManager::Stop() {
  if (m_process) m_process->Stop();
  m_process.reset();
}

}  // namespace x11test
