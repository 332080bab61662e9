// The editor started as the program starts it, offscreen: the application
// object, its document, main frame and view; file dialogs and message boxes
// answered by a script; settings kept in a folder of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/ui/window/message_pump.h"
#include "solva_editor/app/main_frame.h"
#include "solva_editor/app/solva_editor_app.h"
#include "solva_editor/app/solva_editor_view.h"
#include "tests/platform/ui/ui_test_support.h"

namespace edtest {

class EditorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(settingsDir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    ui::ResetQuitRequest();
    app = std::make_unique<CSOLVAEditorApp>();
    ASSERT_TRUE(app->InitInstance());
    frame = dynamic_cast<CMainFrame*>(app->m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    view = dynamic_cast<CSOLVAEditorView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    QApplication::processEvents();
  }
  void TearDown() override {
    if (frame && IsWindow(frame->GetSafeHwnd())) frame->SendMessage(WM_CLOSE);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    if (app) app->ExitInstance();
    app.reset();
    ui::ResetQuitRequest();
  }

  // A file path in the test's own folder.
  QString PathOf(const QString& name) const { return filesDir.filePath(name); }

  QTemporaryDir settingsDir;
  QTemporaryDir filesDir;
  uitest::ScriptedPrompt prompt;
  std::unique_ptr<CSOLVAEditorApp> app;
  CMainFrame* frame = nullptr;
  CSOLVAEditorView* view = nullptr;
};

}  // namespace edtest
