// Running the editor's modal dialogs from a test: the script runs inside the
// dialog's own modal loop, as soon as the loop starts; a dialog the script
// leaves open is ended at once with kLeftOpen, so no test ever waits. A
// dialog that opens another modal dialog arms a script for that one first; a
// modal window that opens while a script runs and that no script expected
// fails the test and is ended at once.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/ui/dialogs/dialog.h"
#include "tests/platform/ui/ui_test_support.h"

namespace edtest {

inline constexpr int kLeftOpen = -77;

// The modal dialog on top (the one whose loop runs now), or null.
inline CDialog* TopModalDialog() { return dynamic_cast<CDialog*>(CWnd::FromWidget(QApplication::activeModalWidget())); }

namespace detail {
// Scripts armed whose dialog has not come yet.
inline int& ArmedScripts() {
  static int armed = 0;
  return armed;
}
// The windows whose scripts run now (a nested dialog's inside its owner's).
inline QVector<QPointer<QWidget>>& ScriptedWindows() {
  static QVector<QPointer<QWidget>> windows;
  return windows;
}
// One armed script: counted from ScriptNextModal until its timer fires or
// goes with the test that armed it.
class ArmedScript {
 public:
  ArmedScript() { ++ArmedScripts(); }
  ~ArmedScript() { Fire(); }
  ArmedScript(const ArmedScript&) = delete;
  ArmedScript& operator=(const ArmedScript&) = delete;
  void Fire() {
    if (m_armed) --ArmedScripts();
    m_armed = false;
  }

 private:
  bool m_armed = true;
};
// A window counted as scripted for the scope's lifetime.
class ScriptedWindow {
 public:
  explicit ScriptedWindow(QWidget* window) : m_window(window) { ScriptedWindows().push_back(m_window); }
  ~ScriptedWindow() { ScriptedWindows().removeOne(m_window); }
  ScriptedWindow(const ScriptedWindow&) = delete;
  ScriptedWindow& operator=(const ScriptedWindow&) = delete;

 private:
  QPointer<QWidget> m_window;
};
// Fails the test for a modal window that no script expected and ends it.
inline void EndUnexpected(QWidget* window) {
  ADD_FAILURE() << "the modal window \"" << window->windowTitle().toStdString()
                << "\" opened while a script ran, and no script expected it";
  uitest::EndModalWindow(window, kLeftOpen);
}
// Runs script while each turn of any event loop looks for a modal window on
// top that no script expects.
inline void RunWatched(const std::function<void()>& script) {
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [] {
    QWidget* top = QApplication::activeModalWidget();
    if (!top || ArmedScripts() > 0 || ScriptedWindows().contains(top)) return;
    EndUnexpected(top);
  });
  watch.start();
  script();
}
}  // namespace detail

// Runs `script` with the next modal dialog once its loop runs, then ends that
// dialog with kLeftOpen when the script left it open.
// A script that cannot run fails its test: no modal dialog running when it
// comes due, or a dialog that never becomes the active window (that one is
// ended with kLeftOpen, so the test goes on to its end rather than hang).
// While the script runs, a modal window that opens and that no script was
// armed for fails the test and is ended at once.
inline void ScriptNextModal(std::function<void(CDialog&)> script) {
  auto armed = std::make_shared<detail::ArmedScript>();
  QTimer::singleShot(0, uitest::TestScope(), [script = std::move(script), armed] {
    CDialog* dialog = TopModalDialog();
    if (!dialog) {
      armed->Fire();
      ADD_FAILURE() << "no modal dialog was running when its script came due";
      return;
    }
    QPointer<QWidget> window = dialog->GetWidget();
    const detail::ScriptedWindow scripted(window);
    armed->Fire();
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
    detail::RunWatched([&] { script(*dialog); });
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
