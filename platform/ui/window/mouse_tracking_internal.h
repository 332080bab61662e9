// The tracking state each window of the layer keeps (its NativeLink holds
// one): what TrackMouseEvent armed, and the hover timer.
#pragma once

#include <QPoint>
#include <memory>

#include "platform/ui/window/mouse_tracking.h"

class QTimer;

namespace ui {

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
