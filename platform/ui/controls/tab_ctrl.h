// Tab controls. The tabs sit in a strip along the top of the control; the pages
// are the program's own child windows, which it places in the area below the
// strip. The user's choice of a tab (a click, or Left and Right, Ctrl+Tab and
// Ctrl+Shift+Tab while the control has the focus) first asks the parent with
// TCN_SELCHANGING (a nonzero result keeps the old tab), then selects the tab
// and tells the parent with TCN_SELCHANGE, both as WM_NOTIFY. A selection made
// by the program is not announced. The default handling of WM_LBUTTONDOWN takes
// the focus and makes that choice, so a handler that calls Default() first sees
// the new selection; where the focus goes after that is the handler's to say
// (a page switcher gives it to the page it shows).
#pragma once

#include "platform/ui/window/wnd.h"

// Notifications (NMHDR::code) and messages.
inline constexpr UINT TCN_FIRST = 0U - 550U;
inline constexpr UINT TCN_SELCHANGE = TCN_FIRST - 1;
inline constexpr UINT TCN_SELCHANGING = TCN_FIRST - 2;
inline constexpr UINT TCM_FIRST = 0x1300;
inline constexpr UINT TCM_GETITEMCOUNT = TCM_FIRST + 4;
inline constexpr UINT TCM_GETITEMRECT = TCM_FIRST + 10;  // lParam: CRect*
inline constexpr UINT TCM_GETCURSEL = TCM_FIRST + 11;
inline constexpr UINT TCM_SETCURSEL = TCM_FIRST + 12;
inline constexpr UINT TCM_GETCURFOCUS = TCM_FIRST + 47;

class CTabCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  // A tab with text at index item (at the end when item is past it); returns its
  // index, or -1. The first tab of an empty control becomes the selected one.
  int InsertItem(int item, const QString& text);
  int GetItemCount() const;
  int GetCurSel() const;    // -1 when there is no tab
  int SetCurSel(int item);  // the previous selection, or -1 (then nothing changes)
  int GetCurFocus() const;  // the tab with the focus: the last one chosen or set
  // The tab's rectangle in the control's client coordinates.
  BOOL GetItemRect(int item, CRect* rect) const;
};
