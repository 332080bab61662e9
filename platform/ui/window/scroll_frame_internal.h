// The bars of a window with WS_VSCROLL or WS_HSCROLL, outside its client area:
// the window's widget holds the bars and an inner client widget with the
// children, so GetClientRect, GetDlgItem, GetParent and notifications behave as
// in a window without bars. A bar shows the position the application set; the
// user's clicks and drags only reach the window as WM_VSCROLL and WM_HSCROLL, so
// a drag that the window ignores springs back when the mouse button is let go.
#pragma once

#include <QWidget>
#include <array>

#include "platform/ui/win32/scroll_bars.h"

class QScrollBar;

namespace ui {

class NativeLink;
class WindowScrollBar;

class ScrollFrame {
 public:
  ScrollFrame(NativeLink& window, DWORD style);
  ~ScrollFrame();
  ScrollFrame(const ScrollFrame&) = delete;
  ScrollFrame& operator=(const ScrollFrame&) = delete;

  QWidget* Client() const { return m_client; }
  // The bar widget (SB_HORZ or SB_VERT), for tests and accessibility.
  QScrollBar* Bar(int bar) const;

  // Places the client, the bars and the corner between them in the window.
  void Layout();

  int SetInfo(int bar, const SCROLLINFO& info);
  void GetInfo(int bar, SCROLLINFO& info) const;
  int SetPos(int bar, int pos);

 private:
  friend class WindowScrollBar;
  struct BarState {
    int min = 0;
    int max = 100;  // the default range of a window's bar
    int page = 0;
    int pos = 0;
    int trackPos = 0;
    bool tracking = false;
    bool visible = true;
    bool enabled = true;
  };

  static int MaxPos(const BarState& s);
  void Show(int bar);  // puts the state onto the bar widget
  void SetVisible(int bar, bool visible);
  // The user's action on a bar: WM_VSCROLL or WM_HSCROLL to the window.
  void Send(int bar, UINT code, int pos);
  BarState& State(int bar) { return m_state[bar == SB_VERT ? 1 : 0]; }

  NativeLink& m_window;
  QWidget* m_client;
  std::array<WindowScrollBar*, 2> m_bars{};
  QWidget* m_corner;
  std::array<BarState, 2> m_state{};
};

}  // namespace ui
