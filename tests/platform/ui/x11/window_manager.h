// A window manager (openbox) on the test program's X server, for the tests that
// run under one: started with a home of its own, stopped when the object goes.
#pragma once

#include <QTemporaryDir>
#include <memory>
#include <string>

#include "tests/support/child_process.h"
#include "tests/support/xvfb_session.h"

namespace x11test {

class WindowManager {
 public:
  // Starts openbox on x and waits until it frames new windows; false (with
  // *why) when it is not installed or does not come up within the wait.
  bool Start(testsupport::XvfbSession& x, std::string* why);
  void Stop();

 private:
  QTemporaryDir m_home;
  std::unique_ptr<testsupport::ChildProcess> m_process;
};

// A window's ancestor just below the root: the window manager's frame, or the
// window itself when none runs (X window ids).
unsigned long TopAncestor(Display* display, unsigned long window);

}  // namespace x11test
