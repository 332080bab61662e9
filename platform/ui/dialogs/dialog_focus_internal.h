// The keyboard focus of a window made from a dialog template (a dialog, a child
// page, a form view), as the dialog manager keeps it: the window remembers the
// control that had the focus last, and when the window itself is given the
// focus it passes it on to that control, else to its first control that is
// visible, enabled and a tab stop, else to its first control. The control that
// gets it shows its focus mark as any focused control does.
#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace ui {

// Whether a control of a dialog is one the dialog keys stop at: WS_TABSTOP,
// shown and enabled.
bool IsDialogTabStop(QWidget* control);
// Gives a control of a dialog the focus as the dialog manager does: an edit
// field gets its whole text selected.
void FocusDialogControl(QWidget* control, Qt::FocusReason reason);

class DialogFocus {
 public:
  // window: the dialog's window (the widget of its link); it outlives this.
  explicit DialogFocus(QWidget* window);
  ~DialogFocus();
  DialogFocus(const DialogFocus&) = delete;
  DialogFocus& operator=(const DialogFocus&) = delete;

  // The window has been given the focus: its control takes it over.
  void PassOn();
  // The control that would take it over now; null for a window without controls.
  QWidget* Receiver() const;

 private:
  void Remember(QWidget* focused);

  QWidget* m_window;
  QPointer<QWidget> m_last;
  QMetaObject::Connection m_watch;
};

}  // namespace ui
