/*
 * Tests the single-document start made by TestApp::InitInstance. The checks cover the order of
 * creation events, the links between frame, view and document, and the reuse of all three for a
 * second new document. They also cover a file named on the command line, a missing file that ends
 * the start, and an OnCreate that fails. The remaining checks cover a title that depends on style
 * flags, the layout under a menu bar alone, and Run returning when the main window closes. Tests
 * that start twice call RestartApp so each start gets a fresh application object.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QMenuBar>
#include <QTemporaryFile>
#include <QTimer>

#include "tests/platform/ui/docview/frame_test_support.h"
#include "tests/platform/ui/test_application.h"

namespace frametest {
namespace {

using Events = std::vector<std::string>;

TEST_F(FrameTest, SingleDocumentStartMakesFrameThenViewThenInitialUpdateOnce) {
  ASSERT_TRUE(app->InitInstance());
  // "view create" falls between "frame create" and "frame bars", so the view is made inside the
  // base OnCreate. Initial update then runs once, after the document is new.
  EXPECT_EQ(Log(), (Events{"frame precreate", "frame create", "view create", "frame bars", "doc new",
                           "view initial update", "view update"}));
  CFrameWnd* frame = Frame();
  ASSERT_NE(frame, nullptr);
  CView* view = frame->GetActiveView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view, TestView::last);
  EXPECT_EQ(view->GetParentFrame(), frame);
  EXPECT_EQ(frame->GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST)), view);
  ASSERT_NE(view->GetDocument(), nullptr);
  EXPECT_EQ(frame->GetActiveDocument(), view->GetDocument());
  EXPECT_TRUE(frame->IsWindowVisible());

  // A second document on the running program reuses document, frame and view:
  // the view is told of the change, never initialised again.
  Log().clear();
  // An empty path asks for a new document. The single-document template reuses the existing
  // document and view, so it only logs "doc new" and "view update".
  EXPECT_EQ(app->OpenDocumentFile(QString()), view->GetDocument());
  EXPECT_EQ(Log(), (Events{"doc new", "view update"}));
  EXPECT_EQ(TestView::alive, 1);
}

TEST_F(FrameTest, AFileOnTheCommandLineIsOpenedAndAMissingOneEndsTheStart) {
  QTemporaryFile file;
  ASSERT_TRUE(file.open());
  app->arguments = {file.fileName()};
  ASSERT_TRUE(app->InitInstance());
  EXPECT_EQ(Frame()->GetActiveDocument()->GetPathName(), file.fileName());
  // The title is the file's bare name, then " - " and the application title.
  EXPECT_EQ(Frame()->GetWindowText(), QFileInfo(file.fileName()).fileName() + QStringLiteral(" - Tester"));
  RestartApp();

  // The prompt object collects the message boxes shown, so the single error box can be checked.
  uitest::ScriptedPrompt prompt;
  app->arguments = {QStringLiteral("/nonexistent/dir/file.solva")};
  EXPECT_FALSE(app->InitInstance());
  EXPECT_EQ(app->m_pMainWnd, nullptr);
  ASSERT_EQ(prompt.boxes.size(), 1u);
  EXPECT_TRUE(prompt.boxes[0].text.startsWith(QStringLiteral("file.solva")));
  EXPECT_EQ(prompt.boxes[0].type & MB_ICONMASK, MB_ICONERROR);
  // Destroyed widgets are deleted now, so the alive counts are right when TearDown checks them.
  DeleteDestroyedWidgets();
}

TEST_F(FrameTest, FailedOnCreateEndsTheStartAndDeletesFrameAndView) {
  // OnCreate then returns -1 after its base part, which makes InitInstance fail and removes frame
  // and view.
  TestFrame::failCreate = true;
  EXPECT_FALSE(app->InitInstance());
  EXPECT_EQ(app->m_pMainWnd, nullptr);
  DeleteDestroyedWidgets();
  EXPECT_EQ(TestFrame::alive, 0);
  EXPECT_EQ(TestView::alive, 0);
}

TEST_F(FrameTest, TitleNamesTheDocumentOnlyWhenTheStyleAsks) {
  ASSERT_TRUE(app->InitInstance());
  // The base PreCreateWindow puts the document's name first.
  EXPECT_EQ(Frame()->GetWindowText(), QStringLiteral("Untitled - Tester"));
  // The default style carries both title flags, which put the document's name before the
  // application title.
  EXPECT_EQ(Frame()->GetStyle() & (FWS_ADDTOTITLE | FWS_PREFIXTITLE), FWS_ADDTOTITLE | FWS_PREFIXTITLE);
  RestartApp();

  TestFrame::plainStyle = true;
  ASSERT_TRUE(app->InitInstance());
  // WS_VISIBLE and WS_DISABLED are masked out, since showing or disabling the window can add them
  // to the style.
  EXPECT_EQ(Frame()->GetStyle() & ~(WS_VISIBLE | WS_DISABLED), WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU);
  EXPECT_EQ(Frame()->GetWindowText(), QStringLiteral("Tester"));
}

TEST_F(FrameTest, RecalcLayoutGivesTheViewAllBelowTheMenuBar) {
  ASSERT_TRUE(app->InitInstance());
  CFrameWnd* frame = Frame();
  frame->MoveWindow(0, 0, 640, 480);
  QMenuBar* menuBar = frame->GetMenuBar();
  ASSERT_NE(menuBar, nullptr);
  const int menuHeight = menuBar->sizeHint().height();
  EXPECT_GT(menuHeight, 0);
  EXPECT_EQ(menuBar->geometry(), QRect(0, 0, 640, menuHeight));
  // With no bars the view gets the rest of the client area. For example, a 20-pixel menu bar gives
  // the view y 20 and height 460.
  EXPECT_EQ(frame->GetActiveView()->GetWidget()->geometry(), QRect(0, menuHeight, 640, 480 - menuHeight));
}

TEST_F(FrameTest, MainWindowClosedEndsTheMessageLoopAndExitInstanceRuns) {
  ASSERT_TRUE(app->InitInstance());
  // The close is queued on a zero timer so that it arrives only once Run's message loop is
  // running.
  QTimer::singleShot(0, uitest::TestScope(), [this] { app->m_pMainWnd->SendMessage(WM_CLOSE); });
  EXPECT_EQ(app->Run(), 0);  // returns once the frame is closed
  EXPECT_EQ(app->m_pMainWnd, nullptr);
  EXPECT_TRUE(ui::QuitRequested());
  DeleteDestroyedWidgets();
  EXPECT_EQ(TestFrame::alive, 0);
  EXPECT_EQ(TestView::alive, 0);
}

}  // namespace
}  // namespace frametest
