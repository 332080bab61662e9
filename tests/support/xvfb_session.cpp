/*
 * Runs an Xvfb of the tests' own and sends it input through XTest. Start launches Xvfb with
 * -displayfd 3 and reads the display number it writes there. It then connects to ":N" and checks
 * that XTest is present, and any failed step returns null with the reason. Each input method sends
 * a fake event and then syncs. The destructor closes the connection before it stops the server.
 */
#include "tests/support/xvfb_session.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>
#include <string>

namespace testsupport {
namespace {

constexpr int kDisplayFd = 3;
constexpr auto kStartLimit = std::chrono::seconds(10);

bool LineComplete(const std::string& text) { return text.find('\n') != std::string::npos; }

}  // namespace

bool XvfbSession::Installed() { return ProgramOnPath("Xvfb"); }

bool XvfbSession::MaySkip() {
  const char* required = std::getenv("SOLVA_TEST_REQUIRE_X_SERVER");
  // The run demands a server only when the variable is set, not empty and not "0": "1" demands
  // one, while "" or "0" do not.
  const bool demanded = required && *required && std::string(required) != "0";
  return !demanded && !Installed();
}

std::unique_ptr<XvfbSession> XvfbSession::Start(std::string* whyNot) {
  std::unique_ptr<XvfbSession> session(new XvfbSession);
  ChildProcess::Options options;
  // -noreset keeps the server from resetting when its last client disconnects.
  options.argv = {"Xvfb", "-displayfd", std::to_string(kDisplayFd), "-screen", "0", "1280x1024x24", "-nolisten",
                  "tcp",  "-noreset"};
  options.outputFd = kDisplayFd;
  if (!session->m_server.Start(options)) {
    if (whyNot) *whyNot = session->m_server.Error();
    return nullptr;
  }
  const std::string number = session->m_server.ReadOutputUntil(LineComplete, kStartLimit);
  if (!LineComplete(number)) {
    if (whyNot) *whyNot = "Xvfb did not report a display";
    return nullptr;
  }
  // For example, "99\n" read from the pipe gives ":99".
  session->m_displayName = ":" + number.substr(0, number.find('\n'));
  session->m_display = XOpenDisplay(session->m_displayName.c_str());
  // Returning null here destroys the session, and its destructor stops the Xvfb already started;
  // m_display is null, so no connection is closed.
  if (!session->m_display) {
    if (whyNot) *whyNot = "cannot connect to Xvfb on " + session->m_displayName;
    return nullptr;
  }
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(session->m_display, &event, &error, &major, &minor)) {
    if (whyNot) *whyNot = "Xvfb has no XTest extension";
    return nullptr;
  }
  return session;
}

XvfbSession::~XvfbSession() {
  if (m_display) XCloseDisplay(m_display);
  m_server.Stop();
}

void XvfbSession::Sync() const { XSync(m_display, False); }

void XvfbSession::SetAutoRepeat(int delayMs, int intervalMs) {
  XAutoRepeatOn(m_display);
  XkbSetAutoRepeatRate(m_display, XkbUseCoreKbd, static_cast<unsigned>(delayMs), static_cast<unsigned>(intervalMs));
  Sync();
}

void XvfbSession::Press(unsigned evdev) {
  XTestFakeKeyEvent(m_display, KeycodeOfEvdev(evdev), True, CurrentTime);
  Sync();
}

void XvfbSession::Release(unsigned evdev) {
  XTestFakeKeyEvent(m_display, KeycodeOfEvdev(evdev), False, CurrentTime);
  Sync();
}

void XvfbSession::MoveTo(int x, int y) {
  // Screen -1 tells XTest to use the screen the pointer is on now.
  XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
  Sync();
}

void XvfbSession::Click(int x, int y, unsigned button) {
  // The pointer moves first, so the press lands at (x, y); press and release are synced one after
  // the other.
  MoveTo(x, y);
  XTestFakeButtonEvent(m_display, button, True, CurrentTime);
  Sync();
  XTestFakeButtonEvent(m_display, button, False, CurrentTime);
  Sync();
}

bool XvfbSession::KeyDown(unsigned evdev) const {
  char keys[32] = {};
  XQueryKeymap(m_display, keys);
  const unsigned code = KeycodeOfEvdev(evdev);
  // XQueryKeymap fills 32 bytes, one bit for each of 256 keycodes. For example, evdev 30 is
  // keycode 38, which is byte 4, bit 6.
  return code < 256 && (keys[code / 8] & (1 << (code % 8)));
}

}  // namespace testsupport
