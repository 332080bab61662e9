// The whole editor started in-process as the program starts it (the
// application object's InitInstance: document, main frame, view), with its
// settings in a folder of its own and file dialogs and message boxes answered
// by a script; closed again as the frame's close box closes it.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "platform/ui/window/message_pump.h"
#include "solva_editor/app/main_frame.h"
#include "solva_editor/app/solva_editor_app.h"
#include "solva_editor/app/solva_editor_view.h"
#include "tests/platform/ui/ui_test_support.h"

namespace editorbench {

// Counts the paint events that reach the widgets it watches, and which of
// them were painted.
class PaintCounter : public QObject {
 public:
  void Watch(QWidget* widget) { widget->installEventFilter(this); }
  void Reset() {
    count = 0;
    painted.clear();
  }
  int count = 0;
  QSet<const QObject*> painted;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++count;
      painted.insert(object);
    }
    return false;
  }
};

// Handles events until the window has been painted once; false when the
// events ran out first (every pass that finds nothing to do counts).
inline bool ProcessEventsUntilPainted(const PaintCounter& paints) {
  for (int idlePasses = 0; paints.count == 0; ++idlePasses) {
    if (idlePasses > 1000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  return true;
}

// Keeps the editor's settings (window placement, recent files) out of the
// user's own for the whole benchmark run.
class SettingsFolder {
 public:
  SettingsFolder() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
  }
  bool IsValid() const { return m_dir.isValid(); }

 private:
  QTemporaryDir m_dir;
};

class EditorSession {
 public:
  // Starts the editor and shows its main frame; Frame() is null when the
  // start failed.
  EditorSession() {
    ui::ResetQuitRequest();
    m_app = std::make_unique<CSOLVAEditorApp>();
    if (!m_app->InitInstance()) return;
    m_frame = dynamic_cast<CMainFrame*>(m_app->m_pMainWnd);
    if (m_frame) m_view = dynamic_cast<CSOLVAEditorView*>(m_frame->GetActiveView());
  }
  ~EditorSession() {
    if (m_frame && IsWindow(m_frame->GetSafeHwnd())) m_frame->SendMessage(WM_CLOSE);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    m_app->ExitInstance();
    m_app.reset();
    ui::ResetQuitRequest();
  }
  EditorSession(const EditorSession&) = delete;
  EditorSession& operator=(const EditorSession&) = delete;

  CMainFrame* Frame() const { return m_view ? m_frame : nullptr; }
  // Handles events until the started frame has been painted once.
  bool ProcessEventsUntilShown() {
    PaintCounter paints;
    paints.Watch(m_frame->GetWidget());
    return ProcessEventsUntilPainted(paints);
  }
  CSOLVAEditorView* View() const { return m_view; }

  uitest::ScriptedPrompt prompt;

 private:
  std::unique_ptr<CSOLVAEditorApp> m_app;
  CMainFrame* m_frame = nullptr;
  CSOLVAEditorView* m_view = nullptr;
};

}  // namespace editorbench
