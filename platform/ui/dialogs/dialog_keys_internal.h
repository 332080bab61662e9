// The dialog manager's keyboard handling (IsDialogMessage) for any window made
// from a dialog template, a dialog or a form view: Tab and Shift+Tab move the
// focus between the tab stops, the arrow keys move it between the controls of
// the focused control's group unless that control takes them itself (a list,
// an edit field), Enter presses the focused push button or sends IDOK, Esc
// sends IDCANCEL; other keys go on to the focused control.
#pragma once

#include <QWidget>

#include "platform/ui/window/wnd.h"

namespace ui {

// Moves the focus to the next (or previous) tab stop of the window after the
// control holding `from` (the first or last one when from is outside).
BOOL MoveFocusToNextTabStop(HWND window, QWidget* from, bool forward);
// A key message for a control inside window: the dialog keys; FALSE for any
// other message.
BOOL PretranslateDialogKeys(CWnd& window, MSG* msg);
// IsDialogMessage of window.
BOOL HandleDialogKeys(CWnd& window, MSG* msg);

}  // namespace ui
