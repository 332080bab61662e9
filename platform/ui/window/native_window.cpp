/*
 * Gives each Qt widget of the window layer a NativeLink, which supplies a window handle and turns
 * the widget's Qt events into window messages. The constructor enters the link in a registry keyed
 * both by widget and by handle, which FromWidget and FromHandle search; Unregister takes it out
 * again. HandleEvent translates events into messages and sends them through Deliver to the
 * attached CWnd or the default wrapper. The widget's own Qt behaviour travels along as a pending
 * action, which ClassProc runs when the message reaches it. GeometryChanged sends WM_SIZE, and the
 * free functions at the end send a control's WM_COMMAND and WM_NOTIFY to its nearest parent
 * window.
 */
#include "platform/ui/window/native_window_internal.h"

#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/ui/keys/key_routing_internal.h"
#include "platform/ui/win32/win_messages.h"
#include "platform/ui/window/scroll_frame_internal.h"
#include "platform/ui/window/window_lifetime_internal.h"
#include "platform/ui/window/wnd.h"

namespace ui {
namespace {

// The registry of live windows: handles are numbers given out once, so a handle
// of a destroyed window is never found again.
struct Registry {
  QHash<const QWidget*, NativeLink*> byWidget;
  QHash<HWND, NativeLink*> byHandle;
  // Handles count up from this start value in steps of 4, so none is null and none is given out
  // twice.
  std::uintptr_t nextHandle = 0x10000;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// The flags come from the buttons held, not the one that changed: Qt leaves a released button out
// of buttons(), so releasing the only button held gives no MK_ button flag.
WPARAM MouseKeyFlags(const QMouseEvent& e) {
  WPARAM flags = 0;
  if (e.buttons() & Qt::LeftButton) flags |= MK_LBUTTON;
  if (e.buttons() & Qt::RightButton) flags |= MK_RBUTTON;
  if (e.buttons() & Qt::MiddleButton) flags |= MK_MBUTTON;
  if (e.modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
  if (e.modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
  return flags;
}

// The button message of a mouse-button event; 0 for a button without one.
UINT MouseButtonMessage(const QMouseEvent& e) {
  // 0 for a press, 1 for a release and 2 for a double-click, added to the button's down message: a
  // right-button release gives WM_RBUTTONDOWN + 1, which is WM_RBUTTONUP.
  const int kind = e.type() == QEvent::MouseButtonPress ? 0 : e.type() == QEvent::MouseButtonRelease ? 1 : 2;
  switch (e.button()) {
    case Qt::LeftButton: return WM_LBUTTONDOWN + kind;
    case Qt::RightButton: return WM_RBUTTONDOWN + kind;
    case Qt::MiddleButton: return WM_MBUTTONDOWN + kind;
    default: return 0;
  }
}

// Each coordinate is cut to 16 bits: an x of -3 becomes 0xFFFD, and GET_X_LPARAM turns it back
// into -3.
LPARAM PointLParam(QPoint pos) { return MAKELPARAM(static_cast<WORD>(pos.x()), static_cast<WORD>(pos.y())); }

}  // namespace

NativeLink::NativeLink(QWidget* self) : m_widget(self) {
  Registry& r = TheRegistry();
  m_handle = reinterpret_cast<HWND>(r.nextHandle);
  r.nextHandle += 4;
  r.byWidget.insert(self, this);
  r.byHandle.insert(m_handle, this);
  // Without mouse tracking Qt sends move events only while a button is held, but WM_MOUSEMOVE and
  // hover tracking need every move.
  self->setMouseTracking(true);
}

NativeLink::~NativeLink() {
  // The link leaves the registry before the scroll bars and the default wrapper are released, so
  // no lookup by widget or handle finds it while they go.
  Unregister();
  m_scrollBars.reset();
  m_defaultWrapper.reset();
}

void NativeLink::Unregister() {
  Registry& r = TheRegistry();
  r.byWidget.remove(m_widget);
  r.byHandle.remove(m_handle);
  // From here on, Deliver delivers nothing and Attach attaches nothing, and no wrapper keeps the
  // handle of a window that is gone.
  m_destroyed = true;
  if (m_attached) m_attached->m_hWnd = nullptr;
  m_attached = nullptr;
  if (m_defaultWrapper) m_defaultWrapper->m_hWnd = nullptr;
}

NativeLink* NativeLink::FromWidget(const QWidget* widget) {
  return widget ? TheRegistry().byWidget.value(widget, nullptr) : nullptr;
}

NativeLink* NativeLink::FromHandle(HWND hwnd) { return hwnd ? TheRegistry().byHandle.value(hwnd, nullptr) : nullptr; }

// An attached CWnd comes first; when there is neither, Deliver falls back to ClassProc.
CWnd* NativeLink::Receiver() const { return m_attached ? m_attached : m_defaultWrapper.get(); }

void NativeLink::Attach(CWnd* wnd) {
  if (m_destroyed) return;
  // Only one attached CWnd holds the handle at a time: the one being replaced loses it.
  if (m_attached && m_attached != wnd) m_attached->m_hWnd = nullptr;
  m_attached = wnd;
  wnd->m_hWnd = m_handle;
}

void NativeLink::Detach(CWnd* wnd) {
  if (m_attached != wnd) return;
  m_attached = nullptr;
  wnd->m_hWnd = nullptr;
}

void NativeLink::SetDefaultWrapper(std::unique_ptr<CWnd> wrapper) {
  // Any previous wrapper is destroyed here.
  m_defaultWrapper = std::move(wrapper);
  if (m_defaultWrapper) m_defaultWrapper->m_hWnd = m_handle;
}

LRESULT NativeLink::Deliver(UINT message, WPARAM wParam, LPARAM lParam, std::function<void()> native) {
  if (m_destroyed) return 0;
  DispatchScope dispatching;  // windows destroyed meanwhile go away after it ends
  QPointer<QWidget> alive(m_widget);
  // Pending actions nest: a message sent from inside a handler gets its own action, and the outer
  // one is put back afterwards.
  PendingNative pending{message, wParam, std::move(native)};
  PendingNative* previous = m_pending;
  m_pending = &pending;
  CWnd* receiver = Receiver();
  // The pending action runs only if this message reaches ClassProc, which happens at once when
  // there is no receiver; if a receiver's handling never gets there, the widget's own Qt behaviour
  // does not run.
  const LRESULT result = receiver ? receiver->WindowProc(message, wParam, lParam) : ClassProc(message, wParam, lParam);
  if (alive) m_pending = previous;
  return result;
}

LRESULT NativeLink::ClassProc(UINT message, WPARAM wParam, LPARAM) {
  // Matching the message and wParam keeps a different message sent during the handler from running
  // the outer message's action, and ran makes it run at most once.
  if (m_pending && !m_pending->ran && m_pending->message == message && m_pending->wParam == wParam && m_pending->run) {
    m_pending->ran = true;
    m_pending->run();
  }
  return 0;
}

bool NativeLink::WantsDialogKey(UINT) const { return false; }

void NativeLink::Place(const QRect& rect) {
  m_widget->setGeometry(rect);
  GeometryChanged();
}

QWidget* NativeLink::Client() const { return m_scrollBars ? m_scrollBars->Client() : m_widget; }

QWidget* NativeLink::ClientOf(QWidget* widget) {
  NativeLink* link = FromWidget(widget);
  return link ? link->Client() : widget;
}

void NativeLink::AddScrollBars(DWORD style) {
  // Scroll bars are added only once, and only for a style with WS_VSCROLL or WS_HSCROLL.
  if (m_scrollBars || !(style & (WS_VSCROLL | WS_HSCROLL))) return;
  m_scrollBars = std::make_unique<ScrollFrame>(*this, style);
  GeometryChanged();
}

void NativeLink::GeometryChanged() {
  if (m_scrollBars) m_scrollBars->Layout();
  // Only a top-level window can be minimized or maximized; a child always reports SIZE_RESTORED.
  const QWidget* window = m_widget->isWindow() ? m_widget : nullptr;
  const bool minimized = window && window->isMinimized();
  // A minimized window has no client area.
  const QSize size = minimized ? QSize(0, 0) : Client()->size();
  const WPARAM type = minimized ? SIZE_MINIMIZED : window && window->isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
  // The window system may tell the new size and the new state one after the other.
  if (size == m_lastClientSize && type == m_lastSizeType) return;
  m_lastClientSize = size;
  m_lastSizeType = type;
  // A client area of 800 by 600 gives MAKELPARAM(800, 600), which LOWORD and HIWORD read back.
  Deliver(WM_SIZE, type, MAKELPARAM(static_cast<WORD>(size.width()), static_cast<WORD>(size.height())));
}

void NativeLink::SetText(const QString& text) { m_widget->setWindowTitle(text); }
QString NativeLink::Text() const { return m_widget->windowTitle(); }

bool NativeLink::HandleEvent(QEvent* event) {
  switch (event->type()) {
    // Painting always counts as handled, whether or not Qt's painting ran.
    case QEvent::Paint: Deliver(WM_PAINT, 0, 0, [this, event] { BaseEvent(event); }); return true;
    case QEvent::MouseMove: {
      auto* me = static_cast<QMouseEvent*>(event);
      const QPoint pos = me->position().toPoint();
      // The tracking state sees the move before the handler does, so the hover timer runs against
      // the newest position.
      m_tracking.OnMove(*this, pos);
      // Stays true when the widget's own handling never runs; the lambda holds handled by
      // reference but runs only inside Deliver, while handled still exists.
      bool handled = true;
      Deliver(WM_MOUSEMOVE, MouseKeyFlags(*me), PointLParam(pos),
              [this, event, &handled] { handled = BaseEvent(event); });
      return handled;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
      auto* me = static_cast<QMouseEvent*>(event);
      const UINT message = MouseButtonMessage(*me);
      // Buttons that have no window message keep only Qt's handling.
      if (!message) return BaseEvent(event);
      bool handled = true;
      Deliver(message, MouseKeyFlags(*me), PointLParam(me->position().toPoint()),
              [this, event, &handled] { handled = BaseEvent(event); });
      return handled;
    }
    case QEvent::WindowStateChange: {
      // Qt handles the event first, so the size and state that GeometryChanged reads are already
      // the new ones.
      const bool handled = BaseEvent(event);
      GeometryChanged();
      return handled;
    }
    case QEvent::Resize: {
      const bool handled = BaseEvent(event);
      GeometryChanged();
      return handled;
    }
    case QEvent::Leave: {
      QPointer<QWidget> alive(m_widget);
      m_tracking.OnLeave(*this);
      // The WM_MOUSELEAVE handler may destroy the widget; in that case the event is reported as
      // handled and the widget is not touched.
      return alive ? BaseEvent(event) : true;
    }
    case QEvent::FocusIn:
      // The focused control shows the style's focus mark however the focus
      // came to it: Qt's styles draw that mark only in a window marked as
      // changing its focus by keyboard, which Qt does only for its own Tab.
      m_widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
      return BaseEvent(event);
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return RouteKeyEvent(*this, static_cast<QKeyEvent*>(event));
    default: return BaseEvent(event);
  }
}

NativeLink* ParentWindowOf(const NativeLink& control) {
  // Takes the nearest ancestor that has a link, skipping plain Qt widgets in between.
  for (QWidget* p = control.Widget()->parentWidget(); p; p = p->parentWidget())
    if (NativeLink* parent = NativeLink::FromWidget(p)) return parent;
  return nullptr;
}

void NotifyParent(const NativeLink& control, WORD code) {
  // Control id 1001 with BN_CLICKED (0) gives wParam MAKEWPARAM(1001, 0) = 1001; an id above
  // 0xFFFF loses its high bits.
  if (NativeLink* parent = ParentWindowOf(control))
    ::SendMessage(parent->Handle(), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(control.ControlId()), code),
                  HandleToLParam(control.Handle()));
}

LRESULT SendNotifyToParent(const NativeLink& control, UINT code) {
  NativeLink* parent = ParentWindowOf(control);
  if (!parent) return 0;
  // The header lives on the stack, so the lParam pointer the parent gets is valid only while this
  // send runs.
  NMHDR header;
  header.hwndFrom = control.Handle();
  header.idFrom = control.ControlId();
  header.code = code;
  return ::SendMessage(parent->Handle(), WM_NOTIFY, control.ControlId(), reinterpret_cast<LPARAM>(&header));
}

}  // namespace ui
