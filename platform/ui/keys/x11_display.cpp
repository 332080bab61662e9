/*
 * Answers questions about the X server under Qt's xcb platform: the display pointer, whether a key
 * is held, and whether a window manager runs. Each query first fetches the display through
 * ApplicationXDisplay, so without X11 or the xcb build every answer is null or nullopt. The window
 * manager test follows _NET_SUPPORTING_WM_CHECK from the root window to a check window that must
 * name itself.
 */
#include "platform/ui/keys/x11_display_internal.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace ui {
#if QT_CONFIG(xcb)
namespace {

// The window that a window's _NET_SUPPORTING_WM_CHECK names; 0 for none.
Window CheckWindowOf(Display* display, Window window) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = 0;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  Window named = 0;
  // Only a single 32-bit XA_WINDOW item is accepted; any other type, format or count leaves the
  // result 0. Xlib hands format-32 data back as an array of long, hence the unsigned long read.
  if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &items, &after, &data) ==
          Success &&
      type == XA_WINDOW && format == 32 && items == 1 && data)
    named = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
  // Xlib may allocate data even when the checks fail, so it is freed on every path.
  if (data) XFree(data);
  return named;
}

}  // namespace
#endif

Display* ApplicationXDisplay() {
#if QT_CONFIG(xcb)
  auto* app = qGuiApp;
  if (!app || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
#else
  return nullptr;
#endif
}

std::optional<bool> XKeyIsDown(unsigned keycode) {
#if QT_CONFIG(xcb)
  Display* display = ApplicationXDisplay();
  // X keycodes run from 8 to 255; the 32-byte keymap holds one bit per keycode.
  if (!display || keycode < 8 || keycode > 255) return std::nullopt;
  char keys[32] = {};
  XQueryKeymap(display, keys);
  // Keycode 38, for example, is bit 6 of byte 4.
  return (keys[keycode / 8] >> (keycode % 8)) & 1;
#else
  (void)keycode;
  return std::nullopt;
#endif
}

std::optional<bool> XWindowManagerRuns() {
#if QT_CONFIG(xcb)
  Display* display = ApplicationXDisplay();
  if (!display) return std::nullopt;
  const Window named = CheckWindowOf(display, DefaultRootWindow(display));
  if (!named) return false;
  // A check window left behind by a manager that is gone no longer exists.
  const XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  const bool runs = CheckWindowOf(display, named) == named;
  XSync(display, False);
  XSetErrorHandler(previous);
  return runs;
#else
  return std::nullopt;
#endif
}

}  // namespace ui
