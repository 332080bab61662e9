/*
 * Links each Qt widget of the window layer to a numeric HWND and to the CWnd that handles its
 * messages. The constructor registers the link under both widget and handle; the destructor
 * removes it and clears the handle of any CWnd still holding it. HandleEvent turns Qt paint, mouse
 * and key events into window messages and sends them through Deliver to the attached CWnd or the
 * default wrapper. The widget's own Qt handling runs only when a message falls through to
 * ClassProc. NotifyParent sends WM_COMMAND to the nearest registered ancestor.
 */
#include "platform/ui/native_window.h"

#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/ui/key_routing.h"
#include "platform/ui/win_messages.h"
#include "platform/ui/wnd.h"

namespace ui {
namespace {

// The registry of live windows: handles are numbers given out once, so a handle
// of a destroyed window is never found again.
struct Registry {
  QHash<const QWidget*, NativeLink*> byWidget;
  QHash<HWND, NativeLink*> byHandle;
  // The first handle is 0x10000 and the next 0x10004, so no handle is ever null.
  std::uintptr_t nextHandle = 0x10000;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

WPARAM MouseKeyFlags(const QMouseEvent& e) {
  WPARAM flags = 0;
  if (e.buttons() & Qt::LeftButton) flags |= MK_LBUTTON;
  if (e.buttons() & Qt::RightButton) flags |= MK_RBUTTON;
  if (e.buttons() & Qt::MiddleButton) flags |= MK_MBUTTON;
  if (e.modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
  if (e.modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
  return flags;
}

}  // namespace

NativeLink::NativeLink(QWidget* self) : m_widget(self) {
  Registry& r = TheRegistry();
  m_handle = reinterpret_cast<HWND>(r.nextHandle);
  r.nextHandle += 4;
  r.byWidget.insert(self, this);
  r.byHandle.insert(m_handle, this);
  // Mouse tracking makes Qt send MouseMove with no button down, which WM_MOUSEMOVE and the hover
  // tracking rely on.
  self->setMouseTracking(true);
}

NativeLink::~NativeLink() {
  Registry& r = TheRegistry();
  r.byWidget.remove(m_widget);
  r.byHandle.remove(m_handle);
  // Clearing m_hWnd leaves a CWnd that outlives the widget without a handle the registry has
  // already dropped.
  if (m_attached) m_attached->m_hWnd = nullptr;
  if (m_defaultWrapper) m_defaultWrapper->m_hWnd = nullptr;
  m_defaultWrapper.reset();
}

NativeLink* NativeLink::FromWidget(const QWidget* widget) {
  return widget ? TheRegistry().byWidget.value(widget, nullptr) : nullptr;
}

NativeLink* NativeLink::FromHandle(HWND hwnd) {
  return hwnd ? TheRegistry().byHandle.value(hwnd, nullptr) : nullptr;
}

// An attached CWnd takes precedence over the default wrapper; with neither, Deliver falls back to
// ClassProc.
CWnd* NativeLink::Receiver() const { return m_attached ? m_attached : m_defaultWrapper.get(); }

void NativeLink::Attach(CWnd* wnd) {
  // Attaching a different CWnd clears the previous one's handle, so at most one attached CWnd
  // carries it.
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
  m_defaultWrapper = std::move(wrapper);
  if (m_defaultWrapper) m_defaultWrapper->m_hWnd = m_handle;
}

LRESULT NativeLink::Deliver(UINT message, WPARAM wParam, LPARAM lParam, std::function<void()> native) {
  // The handler may destroy the widget and this link; the QPointer tells whether m_pending may
  // still be written afterwards.
  QPointer<QWidget> alive(m_widget);
  // Pending native actions form a stack through previous, so a nested Deliver made from inside a
  // handler has its own action, and the outer one is restored afterwards.
  PendingNative pending{message, wParam, std::move(native)};
  PendingNative* previous = m_pending;
  m_pending = &pending;
  CWnd* receiver = Receiver();
  const LRESULT result = receiver ? receiver->WindowProc(message, wParam, lParam)
                                  : ClassProc(message, wParam, lParam);
  if (alive) m_pending = previous;
  return result;
}

// Runs the widget's Qt handling at most once, and only when message and wParam match the innermost
// Deliver. A message the handler sends itself with other values reaches here, does nothing and
// returns 0.
LRESULT NativeLink::ClassProc(UINT message, WPARAM wParam, LPARAM) {
  if (m_pending && !m_pending->ran && m_pending->message == message &&
      m_pending->wParam == wParam && m_pending->run) {
    m_pending->ran = true;
    m_pending->run();
  }
  return 0;
}

void NativeLink::Place(const QRect& rect) { m_widget->setGeometry(rect); }

void NativeLink::SetText(const QString& text) { m_widget->setWindowTitle(text); }
QString NativeLink::Text() const { return m_widget->windowTitle(); }

bool NativeLink::HandleEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint:
      Deliver(WM_PAINT, 0, 0, [this, event] { BaseEvent(event); });
      return true;
    case QEvent::MouseMove: {
      auto* me = static_cast<QMouseEvent*>(event);
      const QPoint pos = me->position().toPoint();
      m_tracking.OnMove(*this, pos);
      bool handled = true;
      // Each coordinate is cut to 16 bits, x in the low word and y in the high word: x = 300 and y
      // = 20 give lParam 0x0014012C.
      Deliver(WM_MOUSEMOVE, MouseKeyFlags(*me),
              MAKELPARAM(static_cast<WORD>(pos.x()), static_cast<WORD>(pos.y())),
              [this, event, &handled] { handled = BaseEvent(event); });
      // handled stays true when the handler never reaches ClassProc, so a move the handler
      // consumed is reported as taken.
      return handled;
    }
    case QEvent::Leave: {
      // OnLeave may destroy the widget; in that case the event is reported as taken without
      // touching it.
      QPointer<QWidget> alive(m_widget);
      m_tracking.OnLeave(*this);
      return alive ? BaseEvent(event) : true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return RouteKeyEvent(*this, static_cast<QKeyEvent*>(event));
    default:
      return BaseEvent(event);
  }
}

void NotifyParent(const NativeLink& control, WORD code) {
  // Parents without a link are skipped. Only the first registered ancestor is notified, with the
  // control id and code in wParam and the control's handle in lParam.
  for (QWidget* p = control.Widget()->parentWidget(); p; p = p->parentWidget()) {
    if (NativeLink* parent = NativeLink::FromWidget(p)) {
      ::SendMessage(parent->Handle(), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(control.ControlId()), code),
                    HandleToLParam(control.Handle()));
      return;
    }
  }
}

}  // namespace ui
