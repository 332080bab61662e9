// The link between a Qt widget and the window layer: every widget the layer
// creates carries one. It holds the window's handle, control id and style, the
// CWnd attached to it (the object whose WindowProc receives its messages), and
// the window class's own default handling. Qt events of the widget become window
// messages here: paint, mouse moves and buttons, hover and leave, size changes
// and the keyboard.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

#include "platform/ui/win32/win_types.h"
#include "platform/ui/window/mouse_tracking_internal.h"

class QKeyEvent;
class CWnd;

namespace ui {

class ScrollFrame;

class NativeLink {
 public:
  explicit NativeLink(QWidget* self);
  virtual ~NativeLink();
  NativeLink(const NativeLink&) = delete;
  NativeLink& operator=(const NativeLink&) = delete;

  static NativeLink* FromWidget(const QWidget* widget);
  static NativeLink* FromHandle(HWND hwnd);

  QWidget* Widget() const { return m_widget; }
  HWND Handle() const { return m_handle; }

  UINT ControlId() const { return m_id; }
  void SetControlId(UINT id) { m_id = id; }
  DWORD Style() const { return m_style; }
  void SetStyle(DWORD style) { m_style = style; }

  // The CWnd that receives this window's messages: the subclassing object, else
  // the plain wrapper made for a control created from a dialog template.
  CWnd* Receiver() const;
  CWnd* Attached() const { return m_attached; }  // the subclassing object only
  void Attach(CWnd* wnd);
  void Detach(CWnd* wnd);
  void SetDefaultWrapper(std::unique_ptr<CWnd> wrapper);

  // Takes the window off the registry (its handle is unknown from now on) and
  // detaches its CWnd; a destroyed window's widget gets no more messages.
  void Unregister();
  bool IsDestroyed() const { return m_destroyed; }

  // Sends a message to the receiver (or to the class procedure when there is
  // none). `native` is what the class's default handling of this message does
  // with the Qt event it came from; it runs at most once, when the receiver
  // leaves the message to the default handling.
  LRESULT Deliver(UINT message, WPARAM wParam, LPARAM lParam, std::function<void()> native = {});

  // The window class's default handling of a message (DefWindowProc).
  virtual LRESULT ClassProc(UINT message, WPARAM wParam, LPARAM lParam);

  // Places the window at rect (parent coordinates); a class may adjust the size
  // (a drop-down list's rectangle includes its list).
  virtual void Place(const QRect& rect);

  // True when the control keeps a key from the dialog manager and acts on it
  // itself (an open drop-down list takes Enter and Esc).
  virtual bool WantsDialogKey(UINT vk) const;

  // Window text as the window class keeps it.
  virtual void SetText(const QString& text);
  virtual QString Text() const;

  // The Qt widget's own handling of an event, bypassing the layer.
  virtual bool BaseEvent(QEvent* event) = 0;
  virtual void BaseKeyPress(QKeyEvent* event) = 0;

  MouseTrackState& Tracking() { return m_tracking; }

  // The widget that holds the window's children; its rectangle is the client
  // area. That is the window itself, unless it has scroll bars (ScrollFrame).
  QWidget* Client() const;
  // The client widget of widget's window, or widget itself when it has no link.
  static QWidget* ClientOf(QWidget* widget);
  // Gives the window the scroll bars of WS_VSCROLL and WS_HSCROLL in `style`,
  // outside its client area. Only for windows whose children the layer places
  // (plain windows and dialogs), before any child is created.
  void AddScrollBars(DWORD style);
  ScrollFrame* ScrollBars() const { return m_scrollBars.get(); }

  // To be called after the layer changed the window's geometry: lays out the
  // scroll bars and sends WM_SIZE when the client area's size changed (also
  // while the window is hidden, when Qt itself would wait until it is shown).
  void GeometryChanged();

 protected:
  // Turns the widget's events into messages; called from the widget's event().
  bool HandleEvent(QEvent* event);

 private:
  struct PendingNative {
    UINT message;
    WPARAM wParam;
    std::function<void()> run;
    bool ran = false;
  };

  QWidget* m_widget;
  HWND m_handle;
  UINT m_id = 0;
  DWORD m_style = 0;
  CWnd* m_attached = nullptr;
  std::unique_ptr<CWnd> m_defaultWrapper;
  PendingNative* m_pending = nullptr;
  bool m_destroyed = false;
  MouseTrackState m_tracking;
  std::unique_ptr<ScrollFrame> m_scrollBars;
  QSize m_lastClientSize{-1, -1};
  WPARAM m_lastSizeType = 0;
};

// A Qt widget class made into a window class of the layer.
template <class Base>
class NativeWnd : public Base, public NativeLink {
 public:
  template <class... Args>
  explicit NativeWnd(Args&&... args) : Base(std::forward<Args>(args)...), NativeLink(this) {}

  bool BaseEvent(QEvent* event) override { return Base::event(event); }
  void BaseKeyPress(QKeyEvent* event) override { Base::keyPressEvent(event); }

 protected:
  bool event(QEvent* event) override { return HandleEvent(event); }
};

// The window a control belongs to: the nearest ancestor with a link.
NativeLink* ParentWindowOf(const NativeLink& control);

// Sends WM_COMMAND with MAKEWPARAM(id, code) and the control's handle to the
// window the control belongs to.
void NotifyParent(const NativeLink& control, WORD code);

// Sends WM_NOTIFY with the control's id and header (hwndFrom, idFrom and code
// filled in) to the window the control belongs to; returns its result.
LRESULT SendNotifyToParent(const NativeLink& control, UINT code);

}  // namespace ui
