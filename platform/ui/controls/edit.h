// Single-line edit fields. Typed characters arrive as WM_CHAR (Ctrl+C = 3,
// Backspace = 8, Ctrl+V = 22, Ctrl+X = 24, ...); the field's default handling of
// WM_CHAR inserts the character or copies, pastes, cuts, deletes backwards, so a
// handler that does not pass a character on keeps it out of the field. Keys
// without a character (arrows, Delete, Shift+Insert) keep their usual editing.
#pragma once

#include "platform/ui/window/wnd.h"

class CEdit : public CWnd {
 public:
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  // The selection; both equal the caret position when nothing is selected.
  void GetSel(int& start, int& end) const;
  void SetSel(int start, int end);
};
