// Running the editor's modal dialogs from a test: the script runs inside the
// dialog's own modal loop, as soon as the loop starts; a dialog the script
// leaves open is ended at once with kLeftOpen, so no test ever waits. A
// dialog that opens another modal dialog arms a script for that one first.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/ui/dialogs/dialog.h"
#include "tests/platform/ui/ui_test_support.h"

namespace edtest {

inline constexpr int kLeftOpen = -77;

// The modal dialog on top (the one whose loop runs now), or null.
inline CDialog* TopModalDialog() { return dynamic_cast<CDialog*>(CWnd::FromWidget(QApplication::activeModalWidget())); }

// Runs `script` with the next modal dialog once its loop runs, then ends that
// dialog with kLeftOpen when the script left it open.
// A script that cannot run fails its test: no modal dialog running when it
// comes due, or a dialog that never becomes the active window (that one is
// ended with kLeftOpen, so the test goes on to its end rather than hang).
inline void ScriptNextModal(std::function<void(CDialog&)> script) {
  QTimer::singleShot(0, [script = std::move(script)] {
    CDialog* dialog = TopModalDialog();
    if (!dialog) {
      ADD_FAILURE() << "no modal dialog was running when its script came due";
      return;
    }
    QPointer<QWidget> window = dialog->GetWidget();
    // A modal dialog is the active window, as the window manager makes it:
    // focus moves then give focus-out and focus-in as they do for a person.
    window->activateWindow();
    if (!uitest::WaitUntil([&] { return !window || QApplication::activeWindow() == window; })) {
      ADD_FAILURE() << "the dialog \"" << window->windowTitle().toStdString()
                    << "\" never became the active window; its script did not run";
      dialog->EndDialog(kLeftOpen);
      return;
    }
    if (!window) {
      ADD_FAILURE() << "the dialog went away before its script ran";
      return;
    }
    script(*dialog);
    if (window && window->isVisible() && CWnd::FromWidget(window) == dialog) dialog->EndDialog(kLeftOpen);
  });
}

// Runs dialog modally with the script; the DoModal result.
template <class Dialog>
int RunModal(Dialog& dialog, std::function<void(Dialog&)> script) {
  ScriptNextModal([&dialog, script = std::move(script)](CDialog&) { script(dialog); });
  return dialog.DoModal();
}

// The widget of control id, and the widget that has the dialog's focus.
inline QWidget* Control(const CWnd& dialog, int id) {
  CWnd* item = dialog.GetDlgItem(id);
  return item ? item->GetWidget() : nullptr;
}
inline QWidget* FocusOf(const CWnd& dialog) {
  QWidget* window = dialog.GetWidget();
  return window ? window->focusWidget() : nullptr;
}

}  // namespace edtest
