/*
 * Starts a dbus-daemon of the tests' own and learns its address. The daemon prints its address on
 * fd 3, which ChildProcess pipes back. Start reads that pipe until a full line has come or ten
 * seconds have passed, and returns null with a reason if either step fails.
 */
#include "tests/support/session_bus.h"

namespace testsupport {
namespace {

constexpr int kAddressFd = 3;

bool LineComplete(const std::string& text) { return text.find('\n') != std::string::npos; }

}  // namespace

bool SessionBus::Installed() { return ProgramOnPath("dbus-daemon"); }

std::unique_ptr<SessionBus> SessionBus::Start(const std::string& display, std::string* whyNot) {
  std::unique_ptr<SessionBus> bus(new SessionBus);
  ChildProcess::Options options;
  options.argv = {"dbus-daemon", "--session", "--nofork", "--nopidfile",
                  "--print-address=" + std::to_string(kAddressFd)};
  options.outputFd = kAddressFd;
  options.env["DISPLAY"] = display;
  if (!bus->m_daemon.Start(options)) {
    if (whyNot) *whyNot = bus->m_daemon.Error();
    return nullptr;
  }
  const std::string line = bus->m_daemon.ReadOutputUntil(LineComplete, std::chrono::seconds(10));
  if (!LineComplete(line)) {
    if (whyNot) *whyNot = "dbus-daemon did not report its address";
    return nullptr;
  }
  // The address is the first line without its newline.
  bus->m_address = line.substr(0, line.find('\n'));
  return bus;
}

}  // namespace testsupport
