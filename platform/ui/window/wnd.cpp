/*
 * Implements CWnd on top of NativeLink. A CWnd keeps only m_hWnd, and each call looks it up in the
 * registry to reach the link's widget, id, style or text, so an unregistered handle makes calls
 * return zero, empty or FALSE. Messages arrive through SendMessage and NativeLink::Deliver into
 * WindowProc. WindowProc tries the message map (newest entry first), then OnCommand or OnNotify,
 * then DefWindowProc, which is the link's ClassProc. A stack of the messages being handled lets
 * Default() pass the current message on. MakeWindow and CreateWidget build windows, and
 * DestroyWindowTree takes them down.
 */
#include "platform/ui/window/wnd.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

#include "platform/ui/controls/font.h"
#include "platform/ui/dialogs/prompt.h"
#include "platform/ui/docview/win_app.h"
#include "platform/ui/window/native_window_internal.h"
#include "platform/ui/window/window_lifetime_internal.h"

namespace {

// The message each running WindowProc is handling, innermost last (Default()).
struct CurrentMessage {
  const CWnd* wnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// MessageScope pushes an entry when WindowProc starts and pops it when WindowProc returns, so
// nested sends stack in order.
std::vector<CurrentMessage>& MessageStack() {
  static std::vector<CurrentMessage> stack;
  return stack;
}

class MessageScope {
 public:
  MessageScope(const CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MessageStack().push_back({wnd, message, wParam, lParam});
  }
  ~MessageScope() { MessageStack().pop_back(); }
  MessageScope(const MessageScope&) = delete;
  MessageScope& operator=(const MessageScope&) = delete;
};

ui::NativeLink* LinkOf(HWND hwnd) { return ui::NativeLink::FromHandle(hwnd); }

}  // namespace

CWnd::CWnd() = default;

// Detaching before destroying sends the tree's WM_DESTROY somewhere other than this half-destroyed
// object and keeps it out of the PostNcDestroy queue. ForgetWindowObject drops any PostNcDestroy
// still pending for it.
CWnd::~CWnd() {
  if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
  // The window goes with its object; no message reaches the object any more
  // while it is being taken apart.
  ui::NativeLink* link = LinkOf(m_hWnd);
  if (link && link->Attached() == this) {
    link->Detach(this);
    ui::DestroyWindowTree(*link);
  } else if (link) {
    link->Detach(this);
  }
  ui::ForgetWindowObject(this);
}

QWidget* CWnd::GetWidget() const {
  ui::NativeLink* link = LinkOf(m_hWnd);
  return link ? link->Widget() : nullptr;
}

// Returns the attached object, else the template wrapper; null for an unknown handle.
CWnd* CWnd::FromHandle(HWND hwnd) {
  ui::NativeLink* link = LinkOf(hwnd);
  return link ? link->Receiver() : nullptr;
}

CWnd* CWnd::FromWidget(const QWidget* widget) {
  ui::NativeLink* link = ui::NativeLink::FromWidget(widget);
  return link ? link->Receiver() : nullptr;
}

// Scroll bars are added right after the widget exists, before any child is created. `in` is the
// parent's client widget for a child, else null.
BOOL CWnd::Create(const QString& text, DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  const auto make = [style](QWidget* in) {
    auto* window = new ui::NativeWnd<QWidget>(in);
    window->AddScrollBars(style);
    return window;
  };
  return CreateWidget(make, text, style, rect, parent, id);
}

// Fails for an unknown handle or when this object already has a window. CWnd::Attach sets no
// m_hWnd itself, so the link's Attach is what ties the handle to this object.
BOOL CWnd::Attach(HWND hwnd) {
  ui::NativeLink* link = LinkOf(hwnd);
  if (!link || m_hWnd) return FALSE;
  link->Attach(this);
  return TRUE;
}

// Returns the old handle even if it is no longer registered.
HWND CWnd::Detach() {
  HWND hwnd = m_hWnd;
  if (ui::NativeLink* link = LinkOf(hwnd)) link->Detach(this);
  m_hWnd = nullptr;
  return hwnd;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  if (!Attach(hwnd)) return FALSE;
  PreSubclassWindow();
  return TRUE;
}

// GetDlgItem returns the item's current receiver, often its template wrapper, and the item's
// handle is then attached to this object.
BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  CWnd* item = parent ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
  return item ? SubclassWindow(item->m_hWnd) : FALSE;
}

void CWnd::PreSubclassWindow() {}

// PostNcDestroy may delete this object, so callers must not touch it after the call.
BOOL CWnd::DestroyWindow() {
  ui::NativeLink* link = LinkOf(m_hWnd);
  if (!link) return FALSE;
  ui::DestroyWindowTree(*link);  // may delete this object (PostNcDestroy)
  return TRUE;
}

void CWnd::PostNcDestroy() {}

int CWnd::GetDlgCtrlID() const {
  ui::NativeLink* link = LinkOf(m_hWnd);
  return link ? static_cast<int>(link->ControlId()) : 0;
}

// Returns the previous id, or 0 for an unknown handle.
int CWnd::SetDlgCtrlID(int id) {
  ui::NativeLink* link = LinkOf(m_hWnd);
  if (!link) return 0;
  const int previous = static_cast<int>(link->ControlId());
  link->SetControlId(static_cast<UINT>(id));
  return previous;
}

// Only direct children of the client widget are searched, so controls of a window with scroll bars
// are found but deeper windows are not. With duplicate ids, the first child in Qt's list wins.
CWnd* CWnd::GetDlgItem(int id) const {
  ui::NativeLink* self = LinkOf(m_hWnd);
  if (!self) return nullptr;
  for (QObject* child : self->Client()->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    ui::NativeLink* link = ui::NativeLink::FromWidget(w);
    if (link && static_cast<int>(link->ControlId()) == id) return link->Receiver();
  }
  return nullptr;
}

// The walk skips widgets without a link, such as the ScrollFrame client. For an owned top-level
// window, parentWidget is the owner's window.
CWnd* CWnd::GetParent() const {
  QWidget* widget = GetWidget();
  for (QWidget* p = widget ? widget->parentWidget() : nullptr; p; p = p->parentWidget())
    if (CWnd* wnd = FromWidget(p)) return wnd;
  return nullptr;
}

// WS_VISIBLE and WS_DISABLED come from the widget's current state, not from the stored style.
// isHidden looks only at the widget's own flag; isEnabled also reflects a disabled ancestor.
DWORD CWnd::GetStyle() const {
  ui::NativeLink* link = LinkOf(m_hWnd);
  if (!link) return 0;
  DWORD style = link->Style() & ~(WS_VISIBLE | WS_DISABLED);
  if (!link->Widget()->isHidden()) style |= WS_VISIBLE;
  if (!link->Widget()->isEnabled()) style |= WS_DISABLED;
  return style;
}

void CWnd::SetWindowText(const QString& text) {
  if (ui::NativeLink* link = LinkOf(m_hWnd)) link->SetText(text);
}

void CWnd::GetWindowText(QString& text) const { text = GetWindowText(); }

QString CWnd::GetWindowText() const {
  ui::NativeLink* link = LinkOf(m_hWnd);
  return link ? link->Text() : QString();
}

// QString::size counts UTF-16 code units.
int CWnd::GetWindowTextLength() const { return static_cast<int>(GetWindowText().size()); }

// Returns nonzero when the window was disabled before the call.
BOOL CWnd::EnableWindow(BOOL enable) {
  QWidget* widget = GetWidget();
  if (!widget) return FALSE;
  const BOOL wasDisabled = !widget->isEnabled();
  widget->setEnabled(enable != FALSE);
  return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
  QWidget* widget = GetWidget();
  return widget && widget->isEnabled();
}

// Any command other than SW_HIDE shows the window. The result is the window's own visible flag
// before the call.
BOOL CWnd::ShowWindow(int command) {
  QWidget* widget = GetWidget();
  if (!widget) return FALSE;
  const BOOL wasVisible = !widget->isHidden();
  widget->setVisible(command != SW_HIDE);
  return wasVisible;
}

// isVisible is false under a hidden ancestor, unlike WS_VISIBLE in GetStyle.
BOOL CWnd::IsWindowVisible() const {
  QWidget* widget = GetWidget();
  return widget && widget->isVisible();
}

// The previous focus is read before it changes.
CWnd* CWnd::SetFocus() {
  CWnd* previous = GetFocus();
  if (QWidget* widget = GetWidget()) widget->setFocus(Qt::OtherFocusReason);
  return previous;
}

CWnd* CWnd::GetFocus() {
  // The window that holds Qt's focus widget (a control's own part, such as the
  // open list of a drop-down list, belongs to the control).
  for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
    if (CWnd* wnd = FromWidget(w)) return wnd;
  return nullptr;
}

// GetWidget found a link, so LinkOf is not null here. GeometryChanged lays out the bars and sends
// WM_SIZE at once, even while the window is hidden.
void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  QWidget* widget = GetWidget();
  if (!widget) return;
  widget->setGeometry(x, y, width, height);
  LinkOf(m_hWnd)->GeometryChanged();
  if (repaint) widget->update();
}

void CWnd::MoveWindow(const CRect& rect, BOOL repaint) {
  MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

// The client widget's size, excluding the bars, with its origin at 0,0.
void CWnd::GetClientRect(CRect* rect) const {
  ui::NativeLink* link = LinkOf(m_hWnd);
  const QWidget* client = link ? link->Client() : nullptr;
  *rect = client ? CRect(0, 0, client->width(), client->height()) : CRect();
}

// Screen coordinates, with right and bottom one past the last pixel.
void CWnd::GetWindowRect(CRect* rect) const {
  QWidget* widget = GetWidget();
  if (!widget) {
    *rect = CRect();
    return;
  }
  const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
  *rect = CRect(topLeft.x(), topLeft.y(), topLeft.x() + widget->width(), topLeft.y() + widget->height());
}

// Erase and rectangle are ignored; the whole widget is repainted.
void CWnd::Invalidate(BOOL erase) { InvalidateRect(m_hWnd, nullptr, erase); }

// A null font, or one not created yet, is ignored.
void CWnd::SetFont(CFont* font, BOOL redraw) {
  QWidget* widget = GetWidget();
  if (!widget || !font || !font->IsCreated()) return;
  widget->setFont(font->GetQFont());
  if (redraw) widget->update();
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendMessage(m_hWnd, message, wParam, lParam);
}

int CWnd::MessageBox(const QString& text, const QString& caption, UINT type) {
  return ::MessageBox(m_hWnd, text, caption, type);
}

// The newest mapping of a message wins. The handler is copied because it may add mappings, and
// push_back can reallocate the map. A WM_COMMAND that OnCommand handles returns 0.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  MessageScope scope(this, message, wParam, lParam);
  const auto entry = std::find_if(m_messageMap.rbegin(), m_messageMap.rend(),
                                  [message](const MessageEntry& e) { return e.message == message; });
  if (entry != m_messageMap.rend()) {
    MessageHandler handler = entry->handler;  // the map may change while it runs
    return handler(wParam, lParam);
  }
  if (message == WM_COMMAND && OnCommand(wParam, lParam)) return 0;
  if (message == WM_NOTIFY) {
    LRESULT result = 0;
    if (OnNotify(wParam, lParam, &result)) return result;
  }
  return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  ui::NativeLink* link = LinkOf(m_hWnd);
  return link ? link->ClassProc(message, wParam, lParam) : 0;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// lParam 0 marks a command that comes from no control. If the update handler leaves it disabled,
// TRUE is returned, so the command counts as handled and nothing runs.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (lParam == 0 && code == CN_COMMAND) {
    // The command's state may have changed since its menu item or button was
    // shown: a disabled command is not run.
    CCmdUI state;
    state.m_nID = id;
    state.DoUpdate(this, FALSE);
    if (!state.m_bEnabled) return TRUE;
  }
  return OnCmdMsg(id, code, nullptr, nullptr);
}

// Matches code and idFrom, newest entry first. A null result pointer is replaced by a local one,
// so a handler can always write to it.
BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (!header) return FALSE;
  const auto entry = std::find_if(m_notifyMap.rbegin(), m_notifyMap.rend(), [header](const NotifyEntry& e) {
    return e.code == header->code && e.id == header->idFrom;
  });
  if (entry == m_notifyMap.rend()) return FALSE;
  NotifyHandler handler = entry->handler;
  LRESULT local = 0;
  handler(header, result ? result : &local);
  return TRUE;
}

void CWnd::MapNotify(UINT code, UINT id, NotifyHandler handler) {
  m_notifyMap.push_back({code, id, std::move(handler)});
}

void CWnd::MapMessage(UINT message, MessageHandler handler) { m_messageMap.push_back({message, std::move(handler)}); }

// Uses the innermost message of this object; messages of other windows may sit above it on the
// stack. Returns 0 when called outside its WindowProc.
LRESULT CWnd::Default() {
  const auto& stack = MessageStack();
  for (auto it = stack.rbegin(); it != stack.rend(); ++it)
    if (it->wnd == this) return DefWindowProc(it->message, it->wParam, it->lParam);
  return 0;
}

// Fails if this object already has a window, or if the parent has none. A child is built inside
// the parent's client widget. A non-child with a parent becomes a top-level window owned by the
// parent's top-level window. A widget without a link is deleted.
BOOL CWnd::MakeWindow(const WidgetFactory& make, const QString& text, DWORD style, CWnd* parent, UINT id) {
  if (m_hWnd) return FALSE;
  QWidget* parentWidget = parent ? parent->GetWidget() : nullptr;
  if (parent && !parentWidget) return FALSE;
  const bool child = parentWidget && (style & WS_CHILD);
  QWidget* widget = make(child ? ui::NativeLink::ClientOf(parentWidget) : nullptr);
  ui::NativeLink* link = ui::NativeLink::FromWidget(widget);
  if (!link) {
    delete widget;
    return FALSE;
  }
  if (parentWidget && !child)
    widget->setParent(parentWidget->window(), widget->windowFlags() | Qt::Window);  // an owned top-level window
  link->SetControlId(id);
  link->SetStyle(style);
  link->SetText(text);
  link->Attach(this);  // the window's own messages (WM_SIZE) reach this object from here on
  return TRUE;
}

// Place may adjust the size. The window is enabled or disabled before PreSubclassWindow runs, and
// shown only after it.
BOOL CWnd::CreateWidget(const WidgetFactory& make, const QString& text, DWORD style, const CRect& rect, CWnd* parent,
                        UINT id) {
  if (!MakeWindow(make, text, style, parent, id)) return FALSE;
  ui::NativeLink* link = LinkOf(m_hWnd);
  link->Place(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
  QWidget* widget = link->Widget();
  widget->setEnabled(!(style & WS_DISABLED));
  PreSubclassWindow();
  widget->setVisible(style & WS_VISIBLE);
  return TRUE;
}

// An unknown handle gets 0, and nothing is called.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ui::NativeLink* link = LinkOf(hwnd);
  return link ? link->Deliver(message, wParam, lParam) : 0;
}

// False once the window has been taken off the registry.
BOOL IsWindow(HWND hwnd) { return LinkOf(hwnd) != nullptr; }

BOOL InvalidateRect(HWND hwnd, const CRect*, BOOL) {
  ui::NativeLink* link = LinkOf(hwnd);
  if (!link) return FALSE;
  link->Widget()->update();
  return TRUE;
}

CWnd* AfxGetMainWnd() {
  CWinApp* app = AfxGetApp();
  return app ? app->m_pMainWnd : nullptr;
}

// The handle travels in lParam unchanged, and LParamToHandle gives back the same pointer.
LPARAM HandleToLParam(HWND hwnd) { return reinterpret_cast<LPARAM>(hwnd); }
HWND LParamToHandle(LPARAM lParam) { return reinterpret_cast<HWND>(lParam); }
