// CWnd: the window object of the layer. It is attached to one window (a Qt widget
// carrying a NativeLink) and receives that window's messages in WindowProc:
// first its own message and command maps, then OnCommand for WM_COMMAND, and
// whatever it leaves goes to the window class's default handling.
// DestroyWindow takes the window and its children off the registry at once
// (their handles are unknown from then on) and sends them WM_DESTROY; the
// widgets are deleted, and PostNcDestroy runs, once no message is being handled
// any more, so a window may destroy itself, or be destroyed, from inside a
// handler that is still running.
//
// The layer's process-wide state is for the GUI thread only (the thread that
// made the QApplication), with no locks: the handle registry
// (native_window.cpp), the stack of messages being handled (wnd.cpp), the
// frames (frame_wnd.cpp), the running modal dialogs (dialog.cpp), the windows
// waiting for destruction (window_lifetime.cpp), the idle clients
// (idle_processing.cpp), the prompt (prompt.cpp), the quit state
// (message_pump.cpp) and the application object (win_app.cpp). Another
// thread that has something for a window posts it to the GUI thread (a
// queued Qt call); it never calls the layer itself.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "platform/ui/win32/scroll_bars.h"
#include "platform/ui/win32/win_messages.h"
#include "platform/ui/win32/win_types.h"
#include "platform/ui/window/cmd_target.h"
#include "platform/ui/window/wnd_pos.h"

class QScrollBar;
class QWidget;
class CFont;
namespace ui {
class NativeLink;
}

struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

class CWnd : public CCmdTarget {
 public:
  CWnd();
  virtual ~CWnd();

  // The window; null when there is none (not created yet, or destroyed).
  HWND m_hWnd = nullptr;
  HWND GetSafeHwnd() const { return m_hWnd; }
  QWidget* GetWidget() const;

  static CWnd* FromHandle(HWND hwnd);
  static CWnd* FromWidget(const QWidget* widget);

  // Creates a plain window (no control class) as a child of parent, or a
  // top-level window without one; WS_VSCROLL and WS_HSCROLL give it scroll bars.
  BOOL Create(const QString& text, DWORD style, const CRect& rect, CWnd* parent, UINT id = 0);

  // Binding to an existing window.
  BOOL Attach(HWND hwnd);
  HWND Detach();
  BOOL SubclassWindow(HWND hwnd);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  virtual void PreSubclassWindow();
  BOOL DestroyWindow();

  // Ids, family.
  int GetDlgCtrlID() const;
  int SetDlgCtrlID(int id);
  CWnd* GetDlgItem(int id) const;
  CWnd* GetParent() const;
  DWORD GetStyle() const;

  // Text, state, focus, geometry.
  void SetWindowText(const QString& text);
  void GetWindowText(QString& text) const;
  QString GetWindowText() const;
  int GetWindowTextLength() const;
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL ShowWindow(int command);
  BOOL IsWindowVisible() const;
  CWnd* SetFocus();
  static CWnd* GetFocus();
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(const CRect& rect, BOOL repaint = TRUE);
  // SetWindowPos flags and insert-after handles: wnd_pos.h. &wndTop is HWND_TOP.
  BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
  static const CWnd wndTop;
  void GetClientRect(CRect* rect) const;
  void GetWindowRect(CRect* rect) const;
  void Invalidate(BOOL erase = TRUE);
  void SetFont(CFont* font, BOOL redraw = TRUE);

  // The window's scroll bars (scroll_bars.h); FALSE, 0 or nothing without them.
  BOOL SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw = TRUE);
  BOOL GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask = SIF_ALL);
  int SetScrollPos(int bar, int pos, BOOL redraw = TRUE);
  int GetScrollPos(int bar) const;
  void ScrollWindow(int dx, int dy, const CRect* rect = nullptr, const CRect* clip = nullptr);
  // The widget that shows the window's bar SB_HORZ or SB_VERT, for tests and
  // accessibility; null when the window has no such bar.
  QScrollBar* GetScrollBarWidget(int bar) const;

  // Messages.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  int MessageBox(const QString& text, const QString& caption = QString(), UINT type = MB_OK);

  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // Offered every key message on its way to the focused window, from that window
  // up through its parents and owners; TRUE stops it.
  virtual BOOL PreTranslateMessage(MSG* msg);
  // WM_COMMAND; the default passes it to OnCmdMsg. A command from a menu or a
  // toolbar (lParam 0) whose update handler disables it is dropped.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  // WM_NOTIFY; the default looks (code, id) up in the notify map and, when an
  // entry handles it, returns TRUE with the entry's *result.
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
  // Runs once the window is gone and no message is being handled any more;
  // frames and views delete themselves here.
  virtual void PostNcDestroy();

 protected:
  using MessageHandler = std::function<LRESULT(WPARAM, LPARAM)>;
  // Message map entries; a later entry for the same message or command wins, so
  // a derived class's entry replaces its base's.
  void MapMessage(UINT message, MessageHandler handler);
  // A notification (WM_NOTIFY) with `code` from control `id`; the handler gets
  // the header and the result to return, 0 unless it sets another.
  using NotifyHandler = std::function<void(NMHDR*, LRESULT*)>;
  void MapNotify(UINT code, UINT id, NotifyHandler handler);
  // The default handling of the message being handled now.
  LRESULT Default();

  // The one way the layer makes a window. `make` creates a layer widget in the
  // widget it is handed: the parent's client area for a WS_CHILD window, none
  // for a top-level one, which is then owned by the parent's window (keeping
  // the window flags `make` gave it). A child made in its window from the start
  // is never a top-level window first. The window gets style, id and text and
  // is attached to this object, whose WindowProc receives its messages from
  // then on. FALSE, and no window, when this object has one already, parent has
  // none, or `make` gives none.
  using WidgetFactory = std::function<QWidget*(QWidget* parent)>;
  BOOL MakeWindow(const WidgetFactory& make, const QString& text, DWORD style, CWnd* parent, UINT id);
  // MakeWindow, then the window placed at rect (parent coordinates), disabled
  // with WS_DISABLED, offered to PreSubclassWindow and shown with WS_VISIBLE:
  // how controls, views, bars and plain windows are made.
  BOOL CreateWidget(const WidgetFactory& make, const QString& text, DWORD style, const CRect& rect, CWnd* parent,
                    UINT id);

 private:
  friend class ui::NativeLink;
  struct MessageEntry {
    UINT message;
    MessageHandler handler;
  };
  struct NotifyEntry {
    UINT code;
    UINT id;
    NotifyHandler handler;
  };
  std::vector<MessageEntry> m_messageMap;
  std::vector<NotifyEntry> m_notifyMap;
};

// Sends a message synchronously to a window's message handler. A null handle, or
// one whose window is gone, gets nothing and gives 0.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
BOOL IsWindow(HWND hwnd);
// Schedules a repaint of the whole window (the rectangle is not narrowed).
BOOL InvalidateRect(HWND hwnd, const CRect* rect, BOOL erase);

// The application's main window (CWinApp::m_pMainWnd, null without an
// application): the owner of dialogs that have none when no other dialog runs.
CWnd* AfxGetMainWnd();

// Packs a handle into the lParam of a notification, and back.
LPARAM HandleToLParam(HWND hwnd);
HWND LParamToHandle(LPARAM lParam);
