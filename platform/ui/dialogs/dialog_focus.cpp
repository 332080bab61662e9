/*
 * Keeps the dialog manager's focus rules for windows made from templates. DialogFocus listens to
 * the application's focusChanged signal and remembers the nearest linked control inside its
 * window. PassOn hands the focus to that control while it is usable, else to the first tab stop,
 * else to the first control. FocusDialogControl selects all of an edit's text.
 */
#include "platform/ui/dialogs/dialog_focus_internal.h"

#include <QApplication>
#include <QLineEdit>

#include "platform/ui/win32/win_messages.h"
#include "platform/ui/window/native_window_internal.h"

namespace ui {

bool IsDialogTabStop(QWidget* control) {
  NativeLink* link = NativeLink::FromWidget(control);
  // isVisibleTo the parent counts a control as shown even while its window is hidden; isHidden
  // rules out one that was explicitly hidden.
  return link && (link->Style() & WS_TABSTOP) && control->isVisibleTo(control->parentWidget()) &&
         !control->isHidden() && control->isEnabled();
}

void FocusDialogControl(QWidget* control, Qt::FocusReason reason) {
  control->setFocus(reason);
  if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->selectAll();
}

DialogFocus::DialogFocus(QWidget* window) : m_window(window) {
  // The connection is kept so the destructor can disconnect it before the captured this dies.
  m_watch = QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget*, QWidget* now) { Remember(now); });
}

DialogFocus::~DialogFocus() { QObject::disconnect(m_watch); }

void DialogFocus::Remember(QWidget* focused) {
  // The focus change is ignored when the focus is gone, is on the window itself, or is outside it.
  if (!focused || focused == m_window || !m_window->isAncestorOf(focused)) return;
  // The control that holds the focus (an open list or the edit part of a
  // drop-down list belongs to its control).
  for (QWidget* w = focused; w && w != m_window; w = w->parentWidget())
    if (NativeLink::FromWidget(w)) {
      // For example, the line edit inside a drop-down list has no link, so its linked combo box is
      // what gets remembered.
      m_last = w;
      return;
    }
}

QWidget* DialogFocus::Receiver() const {
  // The remembered control counts only while it is still inside the window, enabled and visible;
  // QPointer becomes null if it is deleted.
  if (m_last && m_window->isAncestorOf(m_last) && m_last->isEnabled() && m_last->isVisibleTo(m_window)) return m_last;
  QWidget* client = NativeLink::ClientOf(m_window);
  QWidget* first = nullptr;
  for (QObject* child : client->children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (!control || control->isWindow() || !NativeLink::FromWidget(control)) continue;
    if (IsDialogTabStop(control)) return control;
    if (!first) first = control;
  }
  return first;
}

void DialogFocus::PassOn() {
  if (QWidget* control = Receiver()) FocusDialogControl(control, Qt::OtherFocusReason);
}

}  // namespace ui
