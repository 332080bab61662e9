// A small application for the frame tests: a document, a view and a frame that
// log what happens to them, the strings and the menu of resource 128, and an
// application object whose InitInstance makes the single-document start.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/docview/doc_template.h"
#include "platform/ui/docview/document.h"
#include "platform/ui/docview/frame_wnd.h"
#include "platform/ui/docview/menu_resource.h"
#include "platform/ui/docview/status_bar.h"
#include "platform/ui/docview/string_table.h"
#include "platform/ui/docview/tool_bar.h"
#include "platform/ui/docview/view.h"
#include "platform/ui/docview/win_app.h"
#include "platform/ui/win32/afx_ids.h"
#include "platform/ui/window/message_pump.h"
#include "tests/platform/ui/ui_test_support.h"

namespace frametest {

// These ids are shared by the resources registered below and the handlers of the test classes;
// kResource keys the document string, the toolbar and the menu together.
inline constexpr UINT kResource = 128;
inline constexpr UINT kCmdNew = 32772;
inline constexpr UINT kCmdOpen = 32773;
inline constexpr UINT kMenuNew = 32787;
inline constexpr UINT kMenuExit = 32789;
inline constexpr UINT kCmdFrameOnly = 32790;
inline constexpr UINT kCmdUnhandled = 32791;

// This is a function-local static shared by every handler and test; it lives for the whole
// process, so the fixtures clear it.
inline std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// Existing strings are cleared first, so each test starts from exactly this table. In a command's
// string the text before the newline is its prompt and the text after it is its tooltip.
inline void RegisterResources() {
  ui::ClearResourceStrings();
  ui::SetResourceStrings({
      {kResource, QStringLiteral("Tester\n\nTester\n\n\nTester.Document\nTester.Document")},
      {AFX_IDS_APP_TITLE, QStringLiteral("Tester")},
      {AFX_IDS_IDLEMESSAGE, QStringLiteral("Bereit")},
      {kCmdNew, QStringLiteral("Start afresh\nNew project")},
      {kCmdOpen, QStringLiteral("\nOpen project")},
      {101, QStringLiteral("                    ")},
      {102, QStringLiteral(" ")},
      {103, QStringLiteral("Y:0 / X:0")},
      {ID_INDICATOR_CAPS, QStringLiteral("CAP")},
      {ID_INDICATOR_NUM, QStringLiteral("NUM")},
      {ID_INDICATOR_SCRL, QStringLiteral("SCRL")},
  });
  // Three commands and a gap; the images red, green and blue.
  QImage images(3 * 16, 16, QImage::Format_ARGB32);
  // The strip is 48 by 16 and holds one solid slot per image: slot 0 red, 1 green, 2 blue.
  for (int i = 0; i < 3; ++i)
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        images.setPixelColor(i * 16 + x, y, QColor::fromRgb(i == 0 ? 255 : 0, i == 1 ? 255 : 0, i == 2 ? 255 : 0));
  // Each button image is 16 pixels. The separator takes no image, so kCmdFrameOnly gets the third
  // slot.
  ui::RegisterToolBar(kResource, ui::ToolBarResource{16, {kCmdNew, kCmdOpen, ID_SEPARATOR, kCmdFrameOnly}, images});
  // File's New item uses kMenuNew, not kCmdNew, so it runs a different view handler than toolbar
  // button 0. Functions repeats kCmdNew and kCmdFrameOnly and adds an id that nothing handles.
  ui::RegisterMenu(
      kResource,
      ui::MenuResource{{
          ui::Popup(QStringLiteral("&File"), {ui::Item(kMenuNew, QStringLiteral("&New\tStrg+N")),
                                              ui::Item(kCmdOpen, QStringLiteral("&Open...\tStrg+O")), ui::Separator(),
                                              ui::Item(kMenuExit, QStringLiteral("&Exit"))}),
          ui::Popup(QStringLiteral("Functions"),
                    {ui::Item(kCmdNew, QStringLiteral("New")), ui::Item(kCmdFrameOnly, QStringLiteral("Frame")),
                     ui::Item(kCmdUnhandled, QStringLiteral("Nobody"))}),
          ui::Popup(QStringLiteral("&Help"), {ui::Item(ID_APP_ABOUT, QStringLiteral("&Info about..."))}),
      }});
}

class TestDoc : public CDocument {
 public:
  BOOL OnNewDocument() override {
    Log().push_back("doc new");
    return CDocument::OnNewDocument();
  }
};

// The static members outlive any one view, and FrameTest::SetUp resets them. alive counts
// constructions minus destructions, and last is the latest view constructed, cleared when that
// view dies.
class TestView : public CView {
 public:
  static inline int alive = 0;
  static inline TestView* last = nullptr;
  // Set by a test: what the view's own command handler does.
  static inline std::function<void(TestView&)> onNew;
  static inline int newEnabled = 1;
  static inline int newPressed = 0;

  TestView() {
    ++alive;
    last = this;
    // The entry is logged before the hook runs, so it is present even when the hook closes the
    // window.
    MapCommand(kCmdNew, [this] {
      Log().push_back("view new");
      if (onNew) onNew(*this);
    });
    MapCommand(kMenuNew, [this] { Log().push_back("view menu new"); });
    MapCommand(kMenuExit, [this] {
      Log().push_back("view exit");
      // WM_CLOSE is sent only when a main window exists.
      if (CWnd* main = AfxGetMainWnd()) main->SendMessage(WM_CLOSE);
    });
    // The update handler reads the statics on each update pass, so a test changes them and then
    // runs an update.
    MapUpdateCommandUI(kCmdNew, [](CCmdUI* ui) {
      ui->Enable(newEnabled);
      ui->SetCheck(newPressed);
    });
  }
  ~TestView() override {
    --alive;
    if (last == this) last = nullptr;
    Log().push_back("view gone");
  }
  BOOL PreCreateWindow(CREATESTRUCT& cs) override {
    Log().push_back("view create");
    return CView::PreCreateWindow(cs);
  }
  void OnInitialUpdate() override {
    Log().push_back("view initial update");
    CView::OnInitialUpdate();
  }
  void OnUpdate(CView* sender, LPARAM hint, CCmdTarget* object) override {
    Log().push_back("view update");
    CView::OnUpdate(sender, hint, object);
  }
};

// The frame maps kCmdNew too, but the view takes that command first, so "frame new" does not
// appear in the routing test.
class TestFrame : public CFrameWndEx {
 public:
  static inline int alive = 0;
  static inline bool failCreate = false;
  static inline bool plainStyle = false;  // replace the style as a program may
  static inline bool withBars = false;    // a toolbar and the seven-pane status bar
  // The bars are created only when withBars is set in OnCreate.
  CMFCToolBar m_wndToolBar;
  CMFCStatusBar m_wndStatusBar;

  TestFrame() {
    ++alive;
    MapCommand(kCmdNew, [] { Log().push_back("frame new"); });
    MapCommand(kCmdFrameOnly, [] { Log().push_back("frame only"); });
  }
  ~TestFrame() override { --alive; }
  BOOL PreCreateWindow(CREATESTRUCT& cs) override {
    Log().push_back("frame precreate");
    if (!CFrameWndEx::PreCreateWindow(cs)) return FALSE;
    // The base call runs first, and the new style then replaces it, including the title flags the
    // base set.
    if (plainStyle) cs.style = WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU;
    return TRUE;
  }
  // "frame bars" is logged whether or not bars are made. The result is -1 if the base part or
  // either bar fails, and failCreate is checked only after the bars.
  int OnCreate(LPCREATESTRUCT cs) override {
    Log().push_back("frame create");
    if (CFrameWndEx::OnCreate(cs) == -1) return -1;
    Log().push_back("frame bars");
    if (withBars) {
      if (!m_wndToolBar.CreateEx(
              this, TBSTYLE_FLAT,
              WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC,
              CRect(1, 1, 1, 1), AFX_IDW_TOOLBAR) ||
          !m_wndToolBar.LoadToolBar(kResource))
        return -1;
      if (!m_wndStatusBar.Create(this)) return -1;
      // ID_SEPARATOR first becomes the message pane; ids 103, 101 and 102 take their texts from
      // the resource strings.
      static const UINT indicators[] = {ID_SEPARATOR,      103, 101, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                                        ID_INDICATOR_SCRL, 102};
      m_wndStatusBar.SetIndicators(indicators, 7);
    }
    return failCreate ? -1 : 0;
  }
};

// The application maps kCmdNew and kCmdFrameOnly as well; those handlers run only if the view and
// frame do not take the command first.
class TestApp : public CWinAppEx {
 public:
  TestApp() {
    MapCommand(kCmdNew, [] { Log().push_back("app new"); });
    MapCommand(kCmdFrameOnly, [] { Log().push_back("app frame only"); });
    MapCommand(ID_APP_ABOUT, [] { Log().push_back("app about"); });
  }
  BOOL InitInstance() override {
    // The template ties kResource to the document, frame and view classes; viewClass is read at
    // this point.
    AddDocTemplate(new CSingleDocTemplate(kResource, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestFrame), viewClass));
    CCommandLineInfo info;
    ParseCommandLine(info, arguments);
    // When the shell command fails, InitInstance returns FALSE before the window is shown.
    if (!ProcessShellCommand(info)) return FALSE;
    m_pMainWnd->ShowWindow(SW_SHOW);
    return TRUE;
  }
  QStringList arguments;
  static inline const CRuntimeClass* viewClass = RUNTIME_CLASS(TestView);
};

// Runs the test's application start and tears it down at the end.
class FrameTest : public ::testing::Test {
 protected:
  // Every static flag is reset and the resources are registered again before a new application is
  // made, so no test depends on the one before it.
  void SetUp() override {
    RegisterResources();
    Log().clear();
    ui::ResetQuitRequest();
    TestView::onNew = nullptr;
    TestView::newEnabled = 1;
    TestView::newPressed = 0;
    TestFrame::failCreate = false;
    TestFrame::plainStyle = false;
    TestFrame::withBars = false;
    TestApp::viewClass = RUNTIME_CLASS(TestView);
    app = std::make_unique<TestApp>();
  }
  void TearDown() override {
    EndApp();
    EXPECT_EQ(TestView::alive, 0);
    EXPECT_EQ(TestFrame::alive, 0);
  }
  // Closes what the application made and starts with a new application object.
  void RestartApp() {
    EndApp();
    app = std::make_unique<TestApp>();
  }
  // The main window is destroyed first, then pending deletions run, so frame and view are freed
  // before the application object. The quit request that closing raised is cleared last.
  void EndApp() {
    if (app && app->m_pMainWnd) app->m_pMainWnd->DestroyWindow();
    DeleteDestroyedWidgets();
    app.reset();
    ui::ResetQuitRequest();
  }
  static void DeleteDestroyedWidgets() {
    // Pending deleteLater requests are delivered explicitly, then other pending events are
    // processed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
  // The result is null when there is no main window or it is not a CFrameWnd.
  CFrameWnd* Frame() { return dynamic_cast<CFrameWnd*>(app->m_pMainWnd); }

  std::unique_ptr<TestApp> app;
};

}  // namespace frametest
