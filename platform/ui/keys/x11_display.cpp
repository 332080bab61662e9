#include "platform/ui/keys/x11_display_internal.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <X11/Xlib.h>
#endif

namespace ui {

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
  if (!display || keycode < 8 || keycode > 255) return std::nullopt;
  char keys[32] = {};
  XQueryKeymap(display, keys);
  return (keys[keycode / 8] >> (keycode % 8)) & 1;
#else
  (void)keycode;
  return std::nullopt;
#endif
}

}  // namespace ui
