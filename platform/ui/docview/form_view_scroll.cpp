/*
 * Decides which scroll bars a form view needs and keeps the bars' ranges, the scroll position and
 * the placed controls in step. Update runs on each resize: it sets each bar's range to the form
 * and its page to the client, reads back the positions the bars kept, and scrolls the window by
 * any change. OnScroll turns a user's bar action into a target position, and ScrollTo applies it
 * the same way. m_position holds the position the window was last scrolled to, so each change
 * scrolls by exactly the difference.
 */
#include "platform/ui/docview/form_view_scroll_internal.h"

#include <QWidget>
#include <algorithm>
#include <climits>

#include "platform/ui/win32/scroll_bars.h"
#include "platform/ui/window/native_window_internal.h"

namespace ui {

FormBars FormBarsFor(QSize view, QSize form) {
  FormBars bars;
  bars.horizontal = view.width() < form.width();
  bars.vertical = view.height() < form.height();
  // One bar takes room from the other direction, which may then need its bar too.
  if (bars.horizontal && !bars.vertical) bars.vertical = view.height() - kScrollBarThickness < form.height();
  if (bars.vertical && !bars.horizontal) bars.horizontal = view.width() - kScrollBarThickness < form.width();
  bars.client = QSize(std::max(0, view.width() - (bars.vertical ? kScrollBarThickness : 0)),
                      std::max(0, view.height() - (bars.horizontal ? kScrollBarThickness : 0)));
  return bars;
}

FormScroll::FormScroll(NativeLink& view, QSize form) : m_view(view), m_form(form) {}

QPoint FormScroll::Update() {
  const FormBars bars = FormBarsFor(m_view.Widget()->size(), m_form);
  for (int bar : {SB_HORZ, SB_VERT}) {
    const bool vertical = bar == SB_VERT;
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = 0;
    info.nMax = std::max(0, (vertical ? m_form.height() : m_form.width()) - 1);
    // A page as large as the form leaves nothing to scroll: the bar goes.
    info.nPage = static_cast<UINT>(vertical ? bars.client.height() : bars.client.width());
    ::SetScrollInfo(m_view.Handle(), bar, &info, TRUE);
  }
  // Places client and bars for the view's size, also where no bar came or went.
  m_view.GeometryChanged();
  // The positions are read back because the new ranges may have moved them.
  const QPoint now(::GetScrollPos(m_view.Handle(), SB_HORZ), ::GetScrollPos(m_view.Handle(), SB_VERT));
  if (now != m_position) {
    // The contents move opposite to the position: going from 0 to 30 scrolls the window by -30.
    const QPoint by = m_position - now;
    ::ScrollWindow(m_view.Handle(), by.x(), by.y(), nullptr, nullptr);
    m_position = now;
  }
  return m_position;
}

void FormScroll::OnScroll(int bar, UINT code, int thumb) {
  const int size = bar == SB_VERT ? m_form.height() : m_form.width();
  // For example, a 500-pixel form gives a page of 50 and a line of 5. A form under 100 pixels
  // still moves at least 1 per line.
  const int page = std::max(1, size / 10);
  const int line = std::max(1, page / 10);
  SCROLLINFO info;
  info.fMask = SIF_POS | SIF_TRACKPOS;
  if (!::GetScrollInfo(m_view.Handle(), bar, &info)) return;
  int pos = info.nPos;
  switch (code) {
    case SB_LINEUP: pos -= line; break;
    case SB_LINEDOWN: pos += line; break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_TOP: pos = 0; break;
    // ScrollTo brings INT_MAX back to the bar's last reachable position.
    case SB_BOTTOM: pos = INT_MAX; break;
    // The thumb's position in full (the message's word holds only 16 bits).
    case SB_THUMBTRACK: pos = info.nTrackPos; break;
    case SB_THUMBPOSITION: pos = thumb; break;
    default: return;
  }
  ScrollTo(bar, pos);
}

void FormScroll::ScrollTo(int bar, int pos) {
  ::SetScrollPos(m_view.Handle(), bar, pos, TRUE);
  const int now = ::GetScrollPos(m_view.Handle(), bar);
  const int before = bar == SB_VERT ? m_position.y() : m_position.x();
  if (now == before) return;
  if (bar == SB_VERT) {
    ::ScrollWindow(m_view.Handle(), 0, before - now, nullptr, nullptr);
    m_position.setY(now);
  } else {
    ::ScrollWindow(m_view.Handle(), before - now, 0, nullptr, nullptr);
    m_position.setX(now);
  }
}

}  // namespace ui
