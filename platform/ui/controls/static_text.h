// Static text controls: left, centred or right aligned (SS_LEFT, SS_CENTER,
// SS_RIGHT), centred vertically with SS_CENTERIMAGE; the text wraps at words.
// With SS_ICON the static shows the icon its text names (icons.h).
#pragma once

#include "platform/ui/window/wnd.h"

class CStatic : public CWnd {
 public:
  BOOL Create(const QString& text, DWORD style, const CRect& rect, CWnd* parent, UINT id = 0xFFFF);
};
