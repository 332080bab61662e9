/*
 * Reads the Caps, Num and Scroll Lock indicator states from the X server through XKB.
 * QueryLockKeyStates marks the result known only after it finds an X display and the XKB extension
 * answers; otherwise every field stays false.
 */
#include "platform/ui/keys/keyboard_locks.h"

#include <QGuiApplication>

#include "platform/ui/keys/x11_display_internal.h"

#if QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#endif

namespace ui {
namespace {

#if QT_CONFIG(xcb)
// The state of the indicator the server calls `name`; false when it has none.
bool NamedIndicatorOn(Display* display, const char* name) {
  // Passing True for only_if_exists keeps the lookup from creating the atom, so a server that
  // never defined this indicator name yields None, read as off.
  const Atom atom = XInternAtom(display, name, True);
  if (atom == None) return false;
  Bool on = False;
  if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) return false;
  return on;
}
#endif

}  // namespace

LockKeyStates QueryLockKeyStates() {
  LockKeyStates states;
#if QT_CONFIG(xcb)
  Display* display = ApplicationXDisplay();
  if (!display) return states;
  // major and minor start at the library's own XKB version, which XkbQueryExtension checks against
  // the server; an absent or incompatible extension leaves the states unknown.
  int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
  if (!XkbQueryExtension(display, &opcode, &event, &error, &major, &minor)) return states;
  states.known = true;
  states.caps = NamedIndicatorOn(display, "Caps Lock");
  states.num = NamedIndicatorOn(display, "Num Lock");
  states.scroll = NamedIndicatorOn(display, "Scroll Lock");
#endif
  return states;
}

}  // namespace ui
