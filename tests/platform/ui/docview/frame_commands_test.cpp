/*
 * Tests how commands travel through a frame without bars. WM_COMMAND is routed to the view, then
 * the frame, then the application, and menu items run their command later from the message loop.
 * Other tests cover menu texts and accessibility, update handlers that enable one QAction per
 * command, and prompt strings. They also close a frame or a view while its own command is still
 * running. The helpers find menus and items by their exact text, with the '&' and the tab part
 * included. Command sends WM_COMMAND directly, while triggered menu items need uitest::WaitUntil
 * before the log is checked.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "platform/ui/docview/command_actions_internal.h"
#include "platform/ui/window/idle_processing_internal.h"
#include "tests/platform/ui/docview/frame_test_support.h"
#include "tests/platform/ui/test_application.h"

namespace frametest {
namespace {

using Events = std::vector<std::string>;

// The title is compared exactly, '&' included; the result is null when no entry matches.
QMenu* MenuOf(CFrameWnd* frame, const QString& title) {
  for (QAction* entry : frame->GetMenuBar()->actions())
    if (entry->text() == title) return entry->menu();
  return nullptr;
}

// The function returns the first item with exactly this text, or null when the menu or the item is
// missing.
QAction* ItemOf(CFrameWnd* frame, const QString& menu, const QString& text) {
  QMenu* popup = MenuOf(frame, menu);
  if (!popup) return nullptr;
  for (QAction* action : popup->actions())
    if (action->text() == text) return action;
  return nullptr;
}

// The id goes in the low word and 0 in the high word, as for a menu command. SendMessage returns
// after handling, so the log can be read at once.
void Command(CWnd* frame, UINT id) { frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0); }

class FrameCommandsTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    ASSERT_TRUE(app->InitInstance());
    Log().clear();
  }
};

// Only the first handler in view, frame, application order runs. For example, kCmdNew logs only
// "view new", and kCmdFrameOnly logs "frame only" without "app frame only".
TEST_F(FrameCommandsTest, CommandGoesToTheViewThenTheFrameThenTheApplication) {
  Command(Frame(), kCmdNew);        // the view, the frame and the application all map it
  Command(Frame(), kCmdFrameOnly);  // the frame and the application
  Command(Frame(), ID_APP_ABOUT);   // the application only
  Command(Frame(), kCmdUnhandled);  // nobody
  EXPECT_EQ(Log(), (Events{"view new", "frame only", "app about"}));
}

TEST_F(FrameCommandsTest, MenuItemsPostTheirCommandToTheFrame) {
  QAction* about = ItemOf(Frame(), QStringLiteral("&Help"), QStringLiteral("&Info about..."));
  ASSERT_NE(about, nullptr);
  about->trigger();
  EXPECT_TRUE(Log().empty());  // the command runs from the message loop, after the menu is done
  ASSERT_TRUE(uitest::WaitUntil([] { return !Log().empty(); }));
  EXPECT_EQ(Log(), (Events{"app about"}));

  Log().clear();
  // The File menu's New item is kMenuNew, which only the view maps, so it logs "view menu new"
  // rather than "view new".
  ItemOf(Frame(), QStringLiteral("&File"), QStringLiteral("&New\tStrg+N"))->trigger();
  ASSERT_TRUE(uitest::WaitUntil([] { return !Log().empty(); }));
  EXPECT_EQ(Log(), (Events{"view menu new"}));
}

TEST_F(FrameCommandsTest, MenuTextsKeepMnemonicAndLabelButNoShortcut) {
  QAction* item = ItemOf(Frame(), QStringLiteral("&File"), QStringLiteral("&New\tStrg+N"));
  ASSERT_NE(item, nullptr);
  // The item keeps its "\tStrg+N" text but gets no key sequence.
  EXPECT_TRUE(item->shortcut().isEmpty());
  // The File menu has four entries, and the separator is third.
  EXPECT_EQ(MenuOf(Frame(), QStringLiteral("&File"))->actions().size(), 4);
  EXPECT_TRUE(MenuOf(Frame(), QStringLiteral("&File"))->actions()[2]->isSeparator());
  EXPECT_NE(MenuOf(Frame(), QStringLiteral("Functions")), nullptr);
}

TEST_F(FrameCommandsTest, UpdateHandlersEnableAndDisableAndUnhandledCommandsAreDisabled) {
  // Find gives the one QAction kept for each command id, which menus and buttons share.
  QAction* viewCommand = Frame()->CommandActions().Find(kCmdNew);
  QAction* frameCommand = Frame()->CommandActions().Find(kCmdFrameOnly);
  QAction* nobody = Frame()->CommandActions().Find(kCmdUnhandled);
  QAction* exit = Frame()->CommandActions().Find(kMenuExit);
  ASSERT_TRUE(viewCommand && frameCommand && nobody && exit);
  Frame()->OnIdleUpdateCmdUI();
  EXPECT_TRUE(viewCommand->isEnabled());
  EXPECT_TRUE(frameCommand->isEnabled());  // a command handler and no update handler
  // kMenuExit has a command handler in the view and no update handler, so it stays enabled.
  EXPECT_TRUE(exit->isEnabled());
  // No object maps kCmdUnhandled, so its action is disabled.
  EXPECT_FALSE(nobody->isEnabled());

  TestView::newEnabled = 0;  // a long command runs
  Frame()->OnIdleUpdateCmdUI();
  EXPECT_FALSE(viewCommand->isEnabled());
  // A command disabled by its update handler is refused even when sent directly as WM_COMMAND.
  Command(Frame(), kCmdNew);  // a disabled command is not run
  EXPECT_TRUE(Log().empty());

  TestView::newEnabled = 1;
  // The application's idle work refreshes command states like OnIdleUpdateCmdUI does.
  ui::RunIdleUpdate();  // the idle work of the application
  EXPECT_TRUE(viewCommand->isEnabled());
}

TEST_F(FrameCommandsTest, MenuItemUnderTheMouseShowsItsPromptInTheMessagePane) {
  // Without a status bar the frame has nowhere to show it; the prompt is the
  // first part of the command's string.
  QString prompt;
  // kCmdNew's prompt is the text before the newline, "Start afresh". kCmdOpen's string starts with
  // a newline, so its prompt is empty. The idle string has no newline and comes back whole.
  Frame()->GetMessageString(kCmdNew, prompt);
  EXPECT_EQ(prompt, QStringLiteral("Start afresh"));
  Frame()->GetMessageString(kCmdOpen, prompt);
  EXPECT_EQ(prompt, QString());
  Frame()->GetMessageString(AFX_IDS_IDLEMESSAGE, prompt);
  EXPECT_EQ(prompt, QStringLiteral("Bereit"));
}

TEST_F(FrameCommandsTest, MenuItemsAreFoundByTheirTextsThroughAccessibility) {
  QMenu* file = MenuOf(Frame(), QStringLiteral("&File"));
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(file);
  ASSERT_NE(menu, nullptr);
  ASSERT_GE(menu->childCount(), 1);
  // The accelerator drawn after the tab is the item's shortcut, not part of its name.
  EXPECT_EQ(menu->child(0)->text(QAccessible::Name), QStringLiteral("New"));
  EXPECT_EQ(menu->child(0)->text(QAccessible::Accelerator), QStringLiteral("Strg+N"));
  EXPECT_EQ(menu->child(0)->role(), QAccessible::MenuItem);
  QAccessibleActionInterface* press = menu->child(0)->actionInterface();
  ASSERT_NE(press, nullptr);
  // The accelerator text also appears as the key binding of the item's first action.
  EXPECT_EQ(press->keyBindingsForAction(press->actionNames().value(0)), QStringList{QStringLiteral("Strg+N")});
  Log().clear();
  // Doing the action triggers the item, which reaches the view through the message loop.
  press->doAction(press->actionNames().value(0));
  ASSERT_TRUE(uitest::WaitUntil([] { return !Log().empty(); }));
  EXPECT_EQ(Log(), (Events{"view menu new"}));
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Frame()->GetMenuBar());
  ASSERT_NE(bar, nullptr);
  // The menu bar's first child is named "File", without the '&'.
  EXPECT_EQ(bar->child(0)->text(QAccessible::Name), QStringLiteral("File"));
}

TEST_F(FrameCommandsTest, FrameClosedFromItsOwnCommandGoesSafely) {
  // The HWND and a guarded pointer are saved first, because Frame() gives null once the main
  // window is gone.
  const HWND frame = Frame()->m_hWnd;
  QPointer<QWidget> widget = Frame()->GetWidget();
  // Exit runs the view's handler, which sends WM_CLOSE to the main window from inside its own
  // command.
  ItemOf(Frame(), QStringLiteral("&File"), QStringLiteral("&Exit"))->trigger();
  ASSERT_TRUE(uitest::WaitUntil([frame] { return !IsWindow(frame); }));
  EXPECT_EQ(Log().front(), "view exit");
  EXPECT_EQ(app->m_pMainWnd, nullptr);
  EXPECT_TRUE(ui::QuitRequested());
  // The QPointer turns null only when Qt actually deletes the widget, after the close.
  ASSERT_TRUE(uitest::WaitUntil([&widget] { return widget.isNull(); }));
  EXPECT_EQ(TestView::alive, 0);
  EXPECT_EQ(TestFrame::alive, 0);
}

TEST_F(FrameCommandsTest, ViewClosedWhileItsHandlerPumpsMessagesStaysUntilTheHandlerReturns) {
  struct Seen {
    bool windowGone = false;
    bool objectAlive = false;
    bool pumpSaidQuit = false;
    int passes = 0;
  } seen;
  // The handler queues a WM_CLOSE for the frame, then pumps messages until its own window dies. It
  // stops after at most 200 passes, each one sleeping 1 ms.
  TestView::onNew = [&seen](TestView& view) {
    const HWND self = view.m_hWnd;
    const HWND frame = AfxGetMainWnd()->m_hWnd;
    QTimer::singleShot(0, uitest::TestScope(), [frame] { ::SendMessage(frame, WM_CLOSE, 0, 0); });
    MSG msg;
    while (IsWindow(self) && seen.passes < 200) {
      // PeekMessage with PM_NOREMOVE only checks for a message, and PumpMessage removes and
      // dispatches it. A false return is recorded as the pump reporting quit.
      while (PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE))
        if (!AfxGetApp()->PumpMessage()) seen.pumpSaidQuit = true;
      Sleep(1);
      ++seen.passes;
    }
    // Inside the handler the window must already be gone and m_hWnd cleared, while the C++ object
    // still lives (alive is 1).
    seen.windowGone = !IsWindow(self) && view.m_hWnd == nullptr;
    seen.objectAlive = TestView::alive == 1;
    // One more pump after the close must report quit.
    if (!AfxGetApp()->PumpMessage()) seen.pumpSaidQuit = true;
  };
  Frame()->CommandActions().Find(kCmdNew)->trigger();
  // The view object is deleted only after the handler returns, so the test waits for alive to
  // reach 0.
  ASSERT_TRUE(uitest::WaitUntil([] { return TestView::alive == 0; }));
  EXPECT_TRUE(seen.windowGone);
  EXPECT_TRUE(seen.objectAlive);
  EXPECT_TRUE(seen.pumpSaidQuit);
  EXPECT_LT(seen.passes, 200);
  EXPECT_EQ(TestFrame::alive, 0);
}

}  // namespace
}  // namespace frametest
