// The functions on a window's scroll bars and CWnd's members for them: they
// find the window's ScrollFrame through its handle and leave the bars to it.
#include "platform/ui/win32/scroll_bars.h"

#include <QScrollBar>
#include <QWidget>

#include "platform/ui/window/native_window_internal.h"
#include "platform/ui/window/scroll_frame_internal.h"
#include "platform/ui/window/wnd.h"

namespace {

// Null for an unknown handle or for a bar other than SB_HORZ or SB_VERT. Every function below then
// gives 0, FALSE or null, and otherwise leaves the bars to the link's ScrollFrame.
ui::ScrollFrame* FrameOf(HWND hwnd, int bar) {
  ui::NativeLink* link = ui::NativeLink::FromHandle(hwnd);
  if (!link || (bar != SB_HORZ && bar != SB_VERT)) return nullptr;
  return link->ScrollBars();
}

}  // namespace

// 0 without a frame or with a null info; otherwise the frame's SetInfo decides the result.
int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL) {
  ui::ScrollFrame* frame = FrameOf(hwnd, bar);
  return frame && info ? frame->SetInfo(bar, *info) : 0;
}

BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info) {
  ui::ScrollFrame* frame = FrameOf(hwnd, bar);
  // A mask with none of the SIF_ALL bits asks for nothing, so it fails and leaves info untouched.
  if (!frame || !info || !(info->fMask & SIF_ALL)) return FALSE;
  frame->GetInfo(bar, *info);
  return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL) {
  ui::ScrollFrame* frame = FrameOf(hwnd, bar);
  return frame ? frame->SetPos(bar, pos) : 0;
}

int GetScrollPos(HWND hwnd, int bar) {
  // Only fMask is set here; a failed read returns 0 and never the unfilled nPos.
  SCROLLINFO info;
  info.fMask = SIF_POS;
  return GetScrollInfo(hwnd, bar, &info) ? info.nPos : 0;
}

BOOL ScrollWindow(HWND hwnd, int dx, int dy, const CRect* rect, const CRect*) {
  ui::NativeLink* link = ui::NativeLink::FromHandle(hwnd);
  if (!link) return FALSE;
  QWidget* client = link->Client();
  // With a rectangle, only that part of the client area is scrolled, whether the widget is visible
  // or not.
  if (rect) {
    client->scroll(dx, dy, QRect(rect->left, rect->top, rect->Width(), rect->Height()));
    return TRUE;
  }
  if (client->isVisible()) {
    client->scroll(dx, dy);  // moves the pixels and the children
    return TRUE;
  }
  // Qt scrolls nothing in a hidden widget; the children move all the same.
  for (QObject* child : client->children())
    if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow()) w->move(w->pos() + QPoint(dx, dy));
  return TRUE;
}

BOOL CWnd::SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw) {
  ::SetScrollInfo(m_hWnd, bar, info, redraw);
  // TRUE whenever the window has that bar, whatever ::SetScrollInfo returned.
  return FrameOf(m_hWnd, bar) != nullptr;
}

BOOL CWnd::GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask) {
  if (!info) return FALSE;
  // The mask overwrites any fMask the caller set; the default SIF_ALL reads every field.
  info->fMask = mask;
  return ::GetScrollInfo(m_hWnd, bar, info);
}

int CWnd::SetScrollPos(int bar, int pos, BOOL redraw) { return ::SetScrollPos(m_hWnd, bar, pos, redraw); }

int CWnd::GetScrollPos(int bar) const { return ::GetScrollPos(m_hWnd, bar); }

QScrollBar* CWnd::GetScrollBarWidget(int bar) const {
  ui::ScrollFrame* frame = FrameOf(m_hWnd, bar);
  return frame ? frame->Bar(bar) : nullptr;
}

void CWnd::ScrollWindow(int dx, int dy, const CRect* rect, const CRect* clip) {
  ::ScrollWindow(m_hWnd, dx, dy, rect, clip);
}
