// The main window's placement is kept at close and given back at the next
// start, in the settings under "Workspace", entry "MainFrame".
#include <gtest/gtest.h>

#include <QRect>
#include <QSettings>

#include "tests/solva_editor/editor_fixture.h"

namespace {

class WindowPlacement : public edtest::EditorFixture {
 protected:
  // Closes the window as its close box does and starts the editor again.
  void Restart() {
    frame->SendMessage(WM_CLOSE);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    app->ExitInstance();
    app.reset();
    ui::ResetQuitRequest();
    app = std::make_unique<CSOLVAEditorApp>();
    ASSERT_TRUE(app->InitInstance());
    frame = dynamic_cast<CMainFrame*>(app->m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    QApplication::processEvents();
  }
  QRect Placement() const { return frame->GetWidget()->geometry(); }
};

// With nothing saved the frame is only sized to the form, never moved: the
// window system places it as any new window.
TEST_F(WindowPlacement, AFirstStartLeavesThePlaceToTheWindowSystem) {
  EXPECT_FALSE(frame->GetWidget()->testAttribute(Qt::WA_Moved));
  // Shrunk where it was larger than the form, never grown.
  EXPECT_LE(view->GetWidget()->width(), view->GetTotalSize().cx);
  EXPECT_LE(view->GetWidget()->height(), view->GetTotalSize().cy);
}

TEST_F(WindowPlacement, TheWindowComesBackWhereItWasClosed) {
  const QRect first = Placement();
  // Somewhere else, and of another size, than where it started.
  frame->GetWidget()->setGeometry(first.x() + 37, first.y() + 23, first.width() - 41, first.height() - 29);
  QApplication::processEvents();
  const QRect moved = Placement();
  ASSERT_NE(moved, first);

  ASSERT_NO_FATAL_FAILURE(Restart());
  EXPECT_EQ(Placement(), moved);

  QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                     QStringLiteral("Vom lokalen Anwendungs-Assistenten generierte Anwendungen"),
                     QStringLiteral("solva_editor"));
  EXPECT_FALSE(settings.value(QStringLiteral("Workspace/MainFrame")).toByteArray().isEmpty())
      << settings.fileName().toStdString();
}

TEST_F(WindowPlacement, AWindowMovedAgainIsKeptAgain) {
  frame->GetWidget()->setGeometry(50, 60, 700, 500);
  ASSERT_NO_FATAL_FAILURE(Restart());
  frame->GetWidget()->setGeometry(20, 30, 720, 520);
  QApplication::processEvents();
  const QRect second = Placement();
  ASSERT_NO_FATAL_FAILURE(Restart());
  EXPECT_EQ(Placement(), second);
}

}  // namespace
