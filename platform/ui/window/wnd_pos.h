// SetWindowPos: a window's position, size, place among its siblings and
// visibility in one call.
#pragma once

#include "platform/ui/win32/win_types.h"

inline constexpr UINT SWP_NOSIZE = 0x0001;
inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr UINT SWP_NOZORDER = 0x0004;
inline constexpr UINT SWP_NOREDRAW = 0x0008;
inline constexpr UINT SWP_NOACTIVATE = 0x0010;
inline constexpr UINT SWP_FRAMECHANGED = 0x0020;
inline constexpr UINT SWP_SHOWWINDOW = 0x0040;
inline constexpr UINT SWP_HIDEWINDOW = 0x0080;
inline constexpr UINT SWP_NOOWNERZORDER = 0x0200;

// Where the window goes among its siblings: on top, at the bottom, or just
// below another window.
inline const HWND HWND_TOP = nullptr;
inline const HWND HWND_BOTTOM = reinterpret_cast<HWND>(1);

// x and y are parent client coordinates for a child window, screen coordinates
// for a top-level one; cx and cy its size. The window's WM_SIZE handler runs
// before the call returns when the client area's size changed. A top-level window
// shown or moved without SWP_NOACTIVATE becomes the active window.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
