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

// Whether a window manager runs on the server: one that says so on the root
// window (its check window names itself, so a manager gone leaves no trace).
std::optional<bool> XWindowManagerRuns();

}  // namespace ui
