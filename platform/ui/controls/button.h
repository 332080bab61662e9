// Push buttons and check boxes. A click reaches the parent as WM_COMMAND with
// MAKEWPARAM(id, BN_CLICKED). BS_DEFPUSHBUTTON changes only the look: Enter is
// the dialog manager's business, and so is moving the focus with the arrow
// keys: a button or check box does nothing with an arrow key sent to it.
#pragma once

#include "platform/ui/window/wnd.h"

class CButton : public CWnd {
 public:
  BOOL Create(const QString& text, DWORD style, const CRect& rect, CWnd* parent, UINT id);

  int GetCheck() const;
  void SetCheck(int check);
  // BM_SETSTYLE: the button type (BS_PUSHBUTTON, BS_DEFPUSHBUTTON) of a push button.
  void SetButtonStyle(UINT style, BOOL redraw = TRUE);
  UINT GetButtonStyle() const;
};
