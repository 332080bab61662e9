#include "platform/ui/keyboard_locks.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#define SOLVA_UI_HAVE_XKB 1
#endif

namespace ui {
namespace {

#ifdef SOLVA_UI_HAVE_XKB
// The X display Qt's xcb platform runs on; null on any other platform.
Display* QtX11Display() {
  auto* app = qGuiApp;
  if (!app || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
}

// The state of the indicator the server calls `name`; false when it has none.
bool NamedIndicatorOn(Display* display, const char* name) {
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
#ifdef SOLVA_UI_HAVE_XKB
  Display* display = QtX11Display();
  if (!display) return states;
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
