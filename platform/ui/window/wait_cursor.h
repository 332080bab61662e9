// The wait cursor over every window of the program, for a handler that
// blocks the GUI thread without handling events (a wait for a device).
#pragma once

namespace ui {

// Shows the wait cursor over every window at once: the change is sent to the
// window system before the call returns, so it shows while the thread then
// blocks. Calls nest; each is ended by one EndWaitCursor.
void BeginWaitCursor();
// Gives back the cursor shown before the matching BeginWaitCursor, at once.
void EndWaitCursor();

}  // namespace ui
