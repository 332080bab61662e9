// What the window layer asks of the X server the application runs on. Every
// function answers "not known" when the application does not run on X11
// (offscreen, Wayland).
#pragma once

#include <optional>

typedef struct _XDisplay Display;

namespace ui {

// The X display of Qt's xcb platform; null on any other platform.
Display* ApplicationXDisplay();

// Whether the server has the key with this X keycode down right now.
std::optional<bool> XKeyIsDown(unsigned keycode);

}  // namespace ui
