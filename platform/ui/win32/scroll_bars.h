// The scroll bars of a window with WS_VSCROLL or WS_HSCROLL: their codes,
// SCROLLINFO and the functions on a window's bars (the bar widgets are the
// layer's own). The application owns the position: a bar only tells its window
// what the user did (WM_VSCROLL, WM_HSCROLL with an SB_ code) and shows what the
// application set. The functions and CWnd's members for the bars are defined
// in window/wnd_scroll_bars.cpp, beside the window they find.
#pragma once

#include "platform/ui/win32/win_messages.h"
#include "platform/ui/win32/win_types.h"

// Which bar.
inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;
inline constexpr int SB_CTL = 2;
inline constexpr int SB_BOTH = 3;

// The scroll codes of WM_VSCROLL and WM_HSCROLL (low word of wParam; the high
// word carries the position for SB_THUMBPOSITION and SB_THUMBTRACK).
inline constexpr UINT SB_LINEUP = 0;
inline constexpr UINT SB_LINELEFT = 0;
inline constexpr UINT SB_LINEDOWN = 1;
inline constexpr UINT SB_LINERIGHT = 1;
inline constexpr UINT SB_PAGEUP = 2;
inline constexpr UINT SB_PAGELEFT = 2;
inline constexpr UINT SB_PAGEDOWN = 3;
inline constexpr UINT SB_PAGERIGHT = 3;
inline constexpr UINT SB_THUMBPOSITION = 4;
inline constexpr UINT SB_THUMBTRACK = 5;
inline constexpr UINT SB_TOP = 6;
inline constexpr UINT SB_LEFT = 6;
inline constexpr UINT SB_BOTTOM = 7;
inline constexpr UINT SB_RIGHT = 7;
inline constexpr UINT SB_ENDSCROLL = 8;

// SCROLLINFO fields.
inline constexpr UINT SIF_RANGE = 0x0001;
inline constexpr UINT SIF_PAGE = 0x0002;
inline constexpr UINT SIF_POS = 0x0004;
inline constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
inline constexpr UINT SIF_TRACKPOS = 0x0010;
inline constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

struct SCROLLINFO {
  UINT cbSize = sizeof(SCROLLINFO);
  UINT fMask = 0;
  int nMin = 0;
  int nMax = 0;
  UINT nPage = 0;
  int nPos = 0;
  int nTrackPos = 0;
};
using LPSCROLLINFO = SCROLLINFO*;
using LPCSCROLLINFO = const SCROLLINFO*;

// The thickness of a window's scroll bar in pixels (the system metric at 96 dpi).
inline constexpr int kScrollBarThickness = 17;

// Sets range, page and position (as fMask says) and returns the new position.
// The page is cut to the range, the position to [nMin, nMax - max(nPage - 1, 0)].
// When the new values leave nothing to scroll the bar is hidden, or shown
// disabled with SIF_DISABLENOSCROLL; otherwise it is shown enabled (unless only
// the page changed). Windows without bars get nothing and give 0.
int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw);
BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info);
// Returns the previous position.
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND hwnd, int bar);
// Scrolls the client area; with no rectangle its child windows move along.
BOOL ScrollWindow(HWND hwnd, int dx, int dy, const CRect* rect, const CRect* clip);
