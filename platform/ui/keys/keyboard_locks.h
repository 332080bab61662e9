// The states of the keyboard's lock keys (Caps Lock, Num Lock, Scroll Lock), as
// the keyboard's indicator lights show them. The X server keeps them (XKB); on a
// platform that does not give them (offscreen, Wayland) they are not known.
#pragma once

namespace ui {

struct LockKeyStates {
  bool known = false;  // false: the platform does not tell; the others are then false
  bool caps = false;
  bool num = false;
  bool scroll = false;
};

// Asks the display the application runs on. Cheap enough to call on every idle
// update of a status bar.
LockKeyStates QueryLockKeyStates();

}  // namespace ui
