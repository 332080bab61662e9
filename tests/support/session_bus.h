// A D-Bus session bus of the tests' own (dbus-daemon --session), so that what
// the programs under test say on the bus (accessibility among it) stays inside
// the test and nothing of the desktop's bus is touched.
//
//   std::string why;
//   auto bus = testsupport::SessionBus::Start(&why);   // null: why tells
//   setenv("DBUS_SESSION_BUS_ADDRESS", bus->Address().c_str(), 1);
#pragma once

#include <memory>
#include <string>

#include "tests/support/child_process.h"

namespace testsupport {

class SessionBus {
 public:
  // Starts the bus daemon; `display` (":N") is given to the services the bus
  // starts on demand. Null (with *whyNot set) when it cannot be started.
  static std::unique_ptr<SessionBus> Start(const std::string& display, std::string* whyNot);
  // Stops the daemon and the services it started.
  ~SessionBus() = default;

  static bool Installed();
  const std::string& Address() const { return m_address; }

 private:
  SessionBus() = default;
  ChildProcess m_daemon;
  std::string m_address;
};

}  // namespace testsupport
