/*
 * Applies SetWindowPos to the widget behind a handle in a fixed order: move, resize, restack,
 * geometry notice, show or hide, activate and repaint, each step skipped by its SWP_ flag.
 */
#include "platform/ui/window/wnd_pos.h"

#include <QWidget>
#include <algorithm>

#include "platform/ui/window/native_window_internal.h"
#include "platform/ui/window/wnd.h"

const CWnd CWnd::wndTop;

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  ui::NativeLink* link = ui::NativeLink::FromHandle(hwnd);
  if (!link) return FALSE;
  QWidget* widget = link->Widget();
  if (!(flags & SWP_NOMOVE)) widget->move(x, y);
  // Negative sizes are clamped, so a cx of -5 resizes to a width of 0.
  if (!(flags & SWP_NOSIZE)) widget->resize(std::max(cx, 0), std::max(cy, 0));
  if (!(flags & SWP_NOZORDER)) {
    ui::NativeLink* above = ui::NativeLink::FromHandle(insertAfter);
    // A handle that is neither HWND_TOP, HWND_BOTTOM nor a sibling under the same parent leaves
    // the stacking order as it was.
    if (insertAfter == HWND_TOP)
      widget->raise();
    else if (insertAfter == HWND_BOTTOM)
      widget->lower();
    else if (above && above->Widget()->parentWidget() == widget->parentWidget())
      widget->stackUnder(above->Widget());
  }
  link->GeometryChanged();
  if (flags & SWP_SHOWWINDOW) {
    widget->setAttribute(Qt::WA_ShowWithoutActivating, (flags & SWP_NOACTIVATE) != 0);
    widget->show();
  } else if (flags & SWP_HIDEWINDOW)
    widget->hide();
  if (widget->isWindow() && widget->isVisible() && !(flags & SWP_NOACTIVATE)) widget->activateWindow();
  if (!(flags & SWP_NOREDRAW)) widget->update();
  return TRUE;
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
  // A null insertAfter becomes HWND_TOP, which is null as well, so nullptr and &wndTop both raise
  // the window.
  return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : HWND_TOP, x, y, cx, cy, flags);
}
