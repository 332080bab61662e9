// The scrolling of a form view: its scroll sizes are the form's size. While the
// view is smaller than the form it shows its own bars, outside its client area,
// and its controls scroll with them; once it holds the form again the bars go
// and the position is back at the form's top-left corner.
//
// A bar appears in a direction where the view (without bars) is smaller than the
// form, and also where only the other bar's thickness makes it so. Each bar's
// range is the form's size, its page the client's size, so it reaches from 0 to
// the form's size minus the client's size. A line is a hundredth and a page a
// tenth of the form's size in that direction.
#pragma once

#include <QPoint>
#include <QSize>

#include "platform/ui/win32/win_types.h"

namespace ui {

class NativeLink;

// The bars a view of `view` pixels (its size without bars) needs to show a form
// of `form` pixels, and the client size left inside them.
struct FormBars {
  bool horizontal = false;
  bool vertical = false;
  QSize client;
};
FormBars FormBarsFor(QSize view, QSize form);

class FormScroll {
 public:
  // `view` is a window that already has its scroll frame.
  FormScroll(NativeLink& view, QSize form);

  // Shows or hides the bars for the view's size now and keeps the position in
  // their ranges, scrolling the controls where it changed. Returns the form's
  // point now at the client's top-left corner.
  QPoint Update();
  // The user's action on a bar (WM_HSCROLL or WM_VSCROLL: SB_HORZ or SB_VERT,
  // the SB_ code and the thumb's position).
  void OnScroll(int bar, UINT code, int thumb);

  QPoint Position() const { return m_position; }

 private:
  // Sets the bar's position (clamped to its range) and scrolls the controls by
  // the change.
  void ScrollTo(int bar, int pos);

  NativeLink& m_view;
  QSize m_form;
  QPoint m_position;
};

}  // namespace ui
