/*
 * Keeps each window's hover and leave tracking and sends WM_MOUSEHOVER and WM_MOUSELEAVE through
 * the window's NativeLink. TrackMouseEvent finds the link by handle and arms or cancels its state.
 * The link reports every move, which can restart the hover timer, and the leaving, which ends all
 * tracking. A hover fires once and must be armed again.
 */
#include "platform/ui/window/mouse_tracking_internal.h"

#include <QPointer>
#include <QTimer>
#include <cstdlib>

#include "platform/ui/win32/win_messages.h"
#include "platform/ui/window/native_window_internal.h"

namespace ui {

MouseTrackState::MouseTrackState() = default;
MouseTrackState::~MouseTrackState() = default;

void MouseTrackState::Arm(NativeLink& link, DWORD flags, DWORD hoverTimeMs) {
  // Arming only adds: a flag left out keeps its current state.
  if (flags & TME_LEAVE) m_leave = true;
  if (flags & TME_HOVER) {
    m_hover = true;
    m_hoverTime = hoverTimeMs == HOVER_DEFAULT ? kDefaultHoverTimeMs : hoverTimeMs;
    m_anchor = m_last;
    StartHoverTimer(link);
  }
}

void MouseTrackState::Cancel(DWORD flags) {
  if (flags & TME_LEAVE) m_leave = false;
  if (flags & TME_HOVER) {
    m_hover = false;
    if (m_timer) m_timer->stop();
  }
}

void MouseTrackState::StartHoverTimer(NativeLink& link) {
  if (!m_timer) {
    m_timer = std::make_unique<QTimer>();
    m_timer->setSingleShot(true);
    QPointer<QWidget> widget = link.Widget();
    // The timer is tied to the widget, and the link is looked up again when it fires, because the
    // window may be gone by then.
    QObject::connect(m_timer.get(), &QTimer::timeout, link.Widget(), [this, widget] {
      NativeLink* target = widget ? NativeLink::FromWidget(widget) : nullptr;
      if (!target || !m_hover) return;
      // Cleared before delivering, so one arming gives one hover.
      m_hover = false;
      target->Deliver(WM_MOUSEHOVER, 0, MAKELPARAM(static_cast<WORD>(m_last.x()), static_cast<WORD>(m_last.y())));
    });
  }
  m_timer->start(static_cast<int>(m_hoverTime));
}

void MouseTrackState::OnMove(NativeLink& link, QPoint pos) {
  m_last = pos;
  if (!m_hover) return;
  const QPoint d = pos - m_anchor;
  // The hover rectangle is centred on the anchor. With the anchor at (10, 10), a move to (12, 10)
  // gives 4, which is not above 4, so the timer keeps running; a move to (13, 10) gives 6, so the
  // anchor moves and the timer starts again.
  if (2 * std::abs(d.x()) > kHoverRectSize || 2 * std::abs(d.y()) > kHoverRectSize) {
    m_anchor = pos;
    StartHoverTimer(link);
  }
}

void MouseTrackState::OnLeave(NativeLink& link) {
  // Read before Cancel clears it.
  const bool report = m_leave;
  Cancel(TME_HOVER | TME_LEAVE);
  if (report) link.Deliver(WM_MOUSELEAVE, 0, 0);
}

}  // namespace ui

BOOL TrackMouseEvent(TRACKMOUSEEVENT* track) {
  // A size other than this layer's structure is refused before anything else is read.
  if (!track || track->cbSize != sizeof(TRACKMOUSEEVENT)) return FALSE;
  ui::NativeLink* link = ui::NativeLink::FromHandle(track->hwndTrack);
  if (!link) return FALSE;
  if (track->dwFlags & TME_CANCEL)
    link->Tracking().Cancel(track->dwFlags);
  else
    link->Tracking().Arm(*link, track->dwFlags, track->dwHoverTime);
  return TRUE;
}
