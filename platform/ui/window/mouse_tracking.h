// Hover and leave tracking of a window, as the window system's mouse tracking
// does it: once armed, WM_MOUSEHOVER is sent when the mouse has rested within the
// hover rectangle for the hover time (and hover tracking ends), WM_MOUSELEAVE when
// the mouse leaves the window (and all tracking ends).
#pragma once

#include <QPoint>
#include <memory>

#include "platform/ui/win32/win_types.h"

class QTimer;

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

class NativeLink;

class MouseTrackState {
 public:
  MouseTrackState();
  ~MouseTrackState();

  bool HoverArmed() const { return m_hover; }
  bool LeaveArmed() const { return m_leave; }

  void Arm(NativeLink& link, DWORD flags, DWORD hoverTimeMs);
  void Cancel(DWORD flags);
  // Called for every mouse move over and for leaving the window.
  void OnMove(NativeLink& link, QPoint pos);
  void OnLeave(NativeLink& link);

 private:
  void StartHoverTimer(NativeLink& link);

  bool m_hover = false;
  bool m_leave = false;
  DWORD m_hoverTime = kDefaultHoverTimeMs;
  QPoint m_anchor;
  QPoint m_last;
  std::unique_ptr<QTimer> m_timer;
};

}  // namespace ui
