// For test programs whose QApplication runs on a real X server: their main
// (xcb_test_main.cpp) starts an Xvfb of their own before the QApplication and
// puts the application on it (platform xcb). A test that needs the server
// starts with REQUIRE_TEST_X_SERVER(): it is skipped only when Xvfb is not
// installed and the run does not demand a server (XvfbSession::MaySkip), and
// fails otherwise when no server came up.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/xvfb_session.h"

namespace testsupport {

// The X server the application runs on; null when none came up.
XvfbSession* TestXServer();
// Why there is none.
const std::string& TestXServerProblem();

}  // namespace testsupport

#define REQUIRE_TEST_X_SERVER()                                                           \
  do {                                                                                    \
    if (!::testsupport::TestXServer()) {                                                  \
      if (::testsupport::XvfbSession::MaySkip()) GTEST_SKIP() << "Xvfb is not installed"; \
      FAIL() << "no X server: " << ::testsupport::TestXServerProblem();                   \
    }                                                                                     \
  } while (0)
