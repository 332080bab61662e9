// The menu bar a frame shows for its menu resource: one menu per popup, whose
// items are the frame's command actions (shared with its toolbar buttons).
// Before a menu opens the frame brings its commands' states up to date; while
// the mouse is over an item the frame's message pane shows that item's prompt,
// and the idle message again once the menu closes.
#pragma once

#include "platform/ui/docview/menu_resource.h"

class CFrameWnd;
class QMenuBar;

namespace ui {

class CommandActions;

// Made in the frame's window; the window owns it.
QMenuBar* BuildMenuBar(const MenuResource& menu, CFrameWnd& frame, CommandActions& actions);

// Lets screen readers get a menu item whose text carries its accelerator after
// a tab by the text before the tab, with the accelerator as its shortcut. Once
// per process; BuildMenuBar calls it.
void InstallMenuItemAccessible();

// Puts the menu bar in keyboard mode (its first menu marked, none open, the
// keys its own), or out of it, as Alt pressed and released alone does.
void ToggleKeyboardMode(QMenuBar& menuBar);

}  // namespace ui
