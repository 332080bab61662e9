/*
 * Implements the scroll bars of a window that has WS_HSCROLL or WS_VSCROLL. ScrollFrame keeps one
 * BarState per bar, with index 0 for horizontal and 1 for vertical. Show copies that state onto
 * the bar's widget, and Layout divides the window's widget among the client, the two bars and the
 * corner. A bar never moves by itself: WindowScrollBar turns each user action into WM_HSCROLL or
 * WM_VSCROLL through Send, then shows the position the application stored with SetInfo or SetPos
 * again. A thumb drag sets tracking and trackPos until release, which sends SB_THUMBPOSITION and
 * then SB_ENDSCROLL.
 */
#include "platform/ui/window/scroll_frame_internal.h"

#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <climits>

#include "platform/ui/window/native_window_internal.h"

namespace ui {

// A window's bar: it shows the application's values and turns the user's
// actions into scroll messages instead of moving by itself.
class WindowScrollBar final : public QScrollBar {
 public:
  WindowScrollBar(ScrollFrame& frame, int bar, QWidget* parent)
      : QScrollBar(bar == SB_VERT ? Qt::Vertical : Qt::Horizontal, parent), m_frame(frame), m_bar(bar) {
    // The bar never takes keyboard focus, so keys keep going to the window. With tracking on, Qt
    // reports SliderMove for every mouse move of a drag, and each one becomes SB_THUMBTRACK.
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setTracking(true);
    setSingleStep(1);
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) { OnAction(action); });
    // A drag starts tracking at the stored position. m_thumbDragged tells mouseReleaseEvent that
    // OnThumbReleased ends this press, not mouseReleaseEvent itself.
    connect(this, &QAbstractSlider::sliderPressed, this, [this] {
      ScrollFrame::BarState& s = m_frame.State(m_bar);
      s.tracking = true;
      s.trackPos = s.pos;
      m_thumbDragged = true;
    });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { OnThumbReleased(); });
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    m_pressed = true;
    m_thumbDragged = false;
    QScrollBar::mousePressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // The base handler can emit sliderReleased, and the window's handler of the resulting message
    // may destroy this bar; the QPointer detects that.
    QPointer<WindowScrollBar> alive(this);
    QScrollBar::mouseReleaseEvent(event);
    // Only a press this bar saw ends in SB_ENDSCROLL, and only once every mouse button is up.
    if (!alive || !m_pressed || event->buttons() != Qt::NoButton) return;
    m_pressed = false;
    if (!m_thumbDragged) m_frame.Send(m_bar, SB_ENDSCROLL, 0);  // a drag ends in OnThumbReleased
  }
  // The wheel is the window's business (WM_MOUSEWHEEL), not the bar's.
  void wheelEvent(QWheelEvent* event) override { event->ignore(); }

 private:
  // Maps Qt's slider actions to scroll codes. A SliderMove outside a drag, and any other action,
  // leaves SB_ENDSCROLL, and nothing is sent for it.
  void OnAction(int action) {
    UINT code = SB_ENDSCROLL;
    switch (action) {
      case SliderSingleStepAdd: code = SB_LINEDOWN; break;
      case SliderSingleStepSub: code = SB_LINEUP; break;
      case SliderPageStepAdd: code = SB_PAGEDOWN; break;
      case SliderPageStepSub: code = SB_PAGEUP; break;
      case SliderToMinimum: code = SB_TOP; break;
      case SliderToMaximum: code = SB_BOTTOM; break;
      case SliderMove:
        if (isSliderDown()) {
          // The thumb follows the mouse while it is dragged.
          const int track = sliderPosition();
          // The track position is stored before sending. The message's WORD holds only its low 16
          // bits, but GetInfo with SIF_TRACKPOS returns it in full, and Show displays it while
          // tracking.
          m_frame.State(m_bar).trackPos = track;
          QPointer<WindowScrollBar> alive(this);
          m_frame.Send(m_bar, SB_THUMBTRACK, track);
          if (alive) setSliderPosition(track);
          return;
        }
        break;
      default: break;
    }
    // For a click, Qt has already stepped the value. If pos is 10 and the window ignores
    // SB_PAGEDOWN, the bar is set back to 10; it moves only if the handler called SetPos or
    // SetInfo.
    QPointer<WindowScrollBar> alive(this);
    if (code != SB_ENDSCROLL) m_frame.Send(m_bar, code, 0);
    // Whatever Qt proposed, the bar shows the application's position.
    if (alive) setSliderPosition(m_frame.State(m_bar).pos);
  }

  // SB_THUMBPOSITION goes out while tracking is still set, so a GetInfo in its handler still sees
  // the track position.
  void OnThumbReleased() {
    QPointer<WindowScrollBar> alive(this);
    const int track = m_frame.State(m_bar).trackPos;
    m_frame.Send(m_bar, SB_THUMBPOSITION, track);
    if (!alive) return;
    m_frame.State(m_bar).tracking = false;
    m_frame.Send(m_bar, SB_ENDSCROLL, 0);
    // With tracking cleared, Show displays pos again, so a drag the window ignored springs back.
    if (alive) m_frame.Show(m_bar);
  }

  ScrollFrame& m_frame;
  int m_bar;
  bool m_pressed = false;
  bool m_thumbDragged = false;
};

// The client is created before the bars, so the bars stack above it. The visible flags come from
// the style, and Show puts the default range 0 to 100 onto both bars.
ScrollFrame::ScrollFrame(NativeLink& window, DWORD style) : m_window(window), m_client(new QWidget(window.Widget())) {
  m_state[0].visible = style & WS_HSCROLL;
  m_state[1].visible = style & WS_VSCROLL;
  m_bars[0] = new WindowScrollBar(*this, SB_HORZ, window.Widget());
  m_bars[1] = new WindowScrollBar(*this, SB_VERT, window.Widget());
  m_corner = new QWidget(window.Widget());
  m_corner->setAutoFillBackground(true);
  m_client->show();
  Show(SB_HORZ);
  Show(SB_VERT);
}

ScrollFrame::~ScrollFrame() = default;  // the widgets go with the window

QScrollBar* ScrollFrame::Bar(int bar) const { return m_bars[bar == SB_VERT ? 1 : 0]; }

// The highest position at which a full page still fits. With max 99 and page 10 it is 90; with
// page 0 it is max.
int ScrollFrame::MaxPos(const BarState& s) { return s.max - std::max(s.page - 1, 0); }

// Each visible bar takes kScrollBarThickness from the right or bottom of the client. Hidden bars
// still get geometry, so showing one later only needs setVisible.
void ScrollFrame::Layout() {
  const QSize size = m_window.Widget()->size();
  const bool vertical = m_state[1].visible;
  const bool horizontal = m_state[0].visible;
  const int width = std::max(0, size.width() - (vertical ? kScrollBarThickness : 0));
  const int height = std::max(0, size.height() - (horizontal ? kScrollBarThickness : 0));
  m_client->setGeometry(0, 0, width, height);
  m_bars[1]->setGeometry(width, 0, kScrollBarThickness, height);
  m_bars[0]->setGeometry(0, height, width, kScrollBarThickness);
  m_corner->setGeometry(width, height, kScrollBarThickness, kScrollBarThickness);
  m_bars[1]->setVisible(vertical);
  m_bars[0]->setVisible(horizontal);
  m_corner->setVisible(vertical && horizontal);
}

// The signals are blocked so that updating the widget sends nothing back to the window. An empty
// range is shown as min to min.
void ScrollFrame::Show(int bar) {
  const BarState& s = State(bar);
  QScrollBar* widget = Bar(bar);
  const QSignalBlocker quiet(widget);
  widget->setRange(s.min, std::max(s.min, MaxPos(s)));
  widget->setPageStep(s.page);
  widget->setValue(s.tracking ? s.trackPos : s.pos);
  widget->setEnabled(s.enabled);
}

// Keeps WS_VSCROLL and WS_HSCROLL in the window's style in step with the bar. GeometryChanged lays
// the window out again and sends WM_SIZE, because the client size changes.
void ScrollFrame::SetVisible(int bar, bool visible) {
  BarState& s = State(bar);
  if (s.visible == visible) return;
  s.visible = visible;
  const DWORD flag = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
  m_window.SetStyle(visible ? (m_window.Style() | flag) : (m_window.Style() & ~flag));
  m_window.GeometryChanged();
}

// A range with nMin above nMax is ignored. The page is capped at INT_MAX and then at the span,
// which is computed in long long so that max minus min cannot overflow. pos is clamped even
// without SIF_POS: with range 0 to 99, page 10 and pos 95, it becomes 90.
int ScrollFrame::SetInfo(int bar, const SCROLLINFO& info) {
  BarState& s = State(bar);
  if (info.fMask & SIF_RANGE && info.nMin <= info.nMax) {
    s.min = info.nMin;
    s.max = info.nMax;
  }
  if (info.fMask & SIF_PAGE) s.page = static_cast<int>(std::min<UINT>(info.nPage, INT_MAX));
  const long long span = static_cast<long long>(s.max) - s.min + 1;
  if (s.page > span) s.page = static_cast<int>(span);
  if (info.fMask & SIF_POS) s.pos = info.nPos;
  s.pos = std::clamp(s.pos, s.min, std::max(s.min, MaxPos(s)));
  Show(bar);
  // With nothing to scroll, the bar is hidden, or only disabled under SIF_DISABLENOSCROLL. A
  // change of the page alone never shows a hidden bar.
  if (info.fMask & (SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL)) {
    if (s.min >= MaxPos(s)) {  // nothing to scroll
      if (info.fMask & SIF_DISABLENOSCROLL) {
        s.enabled = false;
        Show(bar);
      } else {
        SetVisible(bar, false);
      }
    } else if (info.fMask != SIF_PAGE) {
      s.enabled = true;
      Show(bar);
      SetVisible(bar, true);
    }
  }
  // The position is read again because WM_SIZE, sent from SetVisible, may have changed it.
  return State(bar).pos;
}

void ScrollFrame::GetInfo(int bar, SCROLLINFO& info) const {
  const BarState& s = m_state[bar == SB_VERT ? 1 : 0];
  if (info.fMask & SIF_RANGE) {
    info.nMin = s.min;
    info.nMax = s.max;
  }
  if (info.fMask & SIF_PAGE) info.nPage = static_cast<UINT>(s.page);
  if (info.fMask & SIF_POS) info.nPos = s.pos;
  // Outside a drag, the track position equals pos.
  if (info.fMask & SIF_TRACKPOS) info.nTrackPos = s.tracking ? s.trackPos : s.pos;
}

// Clamps like SetInfo does and returns the position from before the call.
int ScrollFrame::SetPos(int bar, int pos) {
  BarState& s = State(bar);
  const int previous = s.pos;
  s.pos = std::clamp(pos, s.min, std::max(s.min, MaxPos(s)));
  Show(bar);
  return previous;
}

// pos is cut to 16 bits, and lParam is 0 because the bar belongs to the window and is not a
// control.
void ScrollFrame::Send(int bar, UINT code, int pos) {
  m_window.Deliver(bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL,
                   MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(pos)), 0);
}

}  // namespace ui
