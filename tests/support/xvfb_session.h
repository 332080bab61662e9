// An X server of the tests' own (Xvfb on a free display, 1280x1024x24, no TCP),
// with input sent through the XTest extension as a person would type and click.
//
//   std::string why;
//   auto x = testsupport::XvfbSession::Start(&why);   // null: why tells
//   x->DisplayName();                                 // ":N", for DISPLAY
//   x->SetAutoRepeat(60, 15);                         // held keys repeat soon
//   x->Press(kEvdevA); ...; x->Release(kEvdevA);      // raw keys, evdev codes
//   x->Click(x, y);                                   // left button at a root point
//
// Keys are given as Linux input-event codes; the X keycode is that code plus 8,
// as the X server's evdev keymap has it. Every input call flushes and syncs, so
// the server has taken the event when it returns; the application still has to
// run its event loop to see it.
#pragma once

#include <memory>
#include <string>

#include "tests/support/child_process.h"

typedef struct _XDisplay Display;

namespace testsupport {

class XvfbSession {
 public:
  // Starts Xvfb and connects to it; null (with *whyNot set) when Xvfb is not
  // installed or does not come up within a few seconds.
  static std::unique_ptr<XvfbSession> Start(std::string* whyNot);
  ~XvfbSession();
  XvfbSession(const XvfbSession&) = delete;
  XvfbSession& operator=(const XvfbSession&) = delete;

  // True when the Xvfb program is installed at all; a test skips only when not.
  static bool Installed();
  // True when a test that needs an X server may skip: Xvfb is not installed
  // and the run does not demand a server. CI sets SOLVA_TEST_REQUIRE_X_SERVER=1
  // (scripts/test.sh), so there a missing server fails the test.
  static bool MaySkip();

  const std::string& DisplayName() const { return m_displayName; }
  Display* XDisplay() const { return m_display; }

  // Auto-repeat on, with the delay before the first repeat and the interval
  // between repeats (milliseconds).
  void SetAutoRepeat(int delayMs, int intervalMs);

  // Raw key events by input-event code.
  void Press(unsigned evdev);
  void Release(unsigned evdev);

  // Mouse: move the pointer to a root-window point, press and release a button.
  void MoveTo(int x, int y);
  void Click(int x, int y, unsigned button = 1);

  // Whether the server has this key down now.
  bool KeyDown(unsigned evdev) const;

 private:
  XvfbSession() = default;
  void Sync() const;

  ChildProcess m_server;
  std::string m_displayName;
  Display* m_display = nullptr;
};

// The X keycode of an input-event code.
inline unsigned KeycodeOfEvdev(unsigned evdev) { return evdev + 8; }

}  // namespace testsupport
