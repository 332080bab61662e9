// Hover and leave tracking of a window, as the window system's mouse tracking
// does it: once armed, WM_MOUSEHOVER is sent when the mouse has rested within the
// hover rectangle for the hover time (and hover tracking ends), WM_MOUSELEAVE when
// the mouse leaves the window (and all tracking ends).
#pragma once

#include "platform/ui/win32/win_types.h"

struct TRACKMOUSEEVENT {
  DWORD cbSize = sizeof(TRACKMOUSEEVENT);
  DWORD dwFlags = 0;
  HWND hwndTrack = nullptr;
  DWORD dwHoverTime = 0;
};

// Arms (or with TME_CANCEL disarms) tracking for hwndTrack. FALSE when the
// structure's size is wrong or the window does not exist.
BOOL TrackMouseEvent(TRACKMOUSEEVENT* track);

namespace ui {

// The hover time and rectangle the window system uses by default.
inline constexpr DWORD kDefaultHoverTimeMs = 400;
inline constexpr int kHoverRectSize = 4;

}  // namespace ui
