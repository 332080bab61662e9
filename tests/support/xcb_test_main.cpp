// main of the test programs that run their QApplication on an Xvfb of their own.
#include "tests/support/xcb_test_main.h"

#include "tests/platform/ui/test_application.h"
#include "tests/support/session_bus.h"

#include <QApplication>
#include <cstdlib>
#include <memory>

namespace testsupport {
namespace {

XvfbSession* g_server = nullptr;
std::string g_problem;

}  // namespace

XvfbSession* TestXServer() { return g_server; }
const std::string& TestXServerProblem() { return g_problem; }

}  // namespace testsupport

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests (test discovery at build time) needs no server.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  std::unique_ptr<testsupport::XvfbSession> server = testsupport::XvfbSession::Start(&testsupport::g_problem);
  // The application's bus is one of its own, never the desktop's.
  std::unique_ptr<testsupport::SessionBus> bus;
  if (server) {
    bus = testsupport::SessionBus::Start(server->DisplayName(), &testsupport::g_problem);
    if (bus)
      setenv("DBUS_SESSION_BUS_ADDRESS", bus->Address().c_str(), 1);
    else
      server.reset();
  }
  if (server) {
    testsupport::g_server = server.get();
    setenv("DISPLAY", server->DisplayName().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
  } else {
    // The tests skip or fail; the application still needs a platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  int rc = 0;
  {
    QApplication app(argc, argv);
    uitest::CleanUpBetweenTests();
    rc = RUN_ALL_TESTS();
    uitest::EndTestScope();
  }
  testsupport::g_server = nullptr;
  return rc;
}
