// The owner of a modal dialog or box when that ends: it becomes the active
// window again, as a window whose dialog has ended does on Win32, so that its
// control that had the focus has it back. A window manager may do the same;
// with none running, the X focus would stay on the root window and the
// keyboard would reach no window of the application until a click.
#pragma once

class QWidget;

namespace ui {

// Activates owner's window, when it is still shown.
void ReactivateOwner(QWidget* owner);

}  // namespace ui
