// Where the frame's CAP, NUM and SCRL panes get the keyboard's lock states from:
// the display's own (QueryLockKeyStates) unless a test puts another source in.
#pragma once

#include <functional>

#include "platform/ui/keys/keyboard_locks.h"

namespace ui {

using LockKeyStateSource = std::function<LockKeyStates()>;

LockKeyStates CurrentLockKeyStates();
// Installs a source (an empty one: the display's again); returns the previous one.
LockKeyStateSource SetLockKeyStateSource(LockKeyStateSource source);

}  // namespace ui
