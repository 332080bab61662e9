/*
 * Checks the editor as its start leaves it: the frame's title, the view's tabs and form values,
 * the status bar panes and their widths, the toolbar buttons, the menus, and how menu commands
 * travel from the frame to the view and to the application. Each test works on the frame and view
 * that EditorFixture builds before the test body runs. A second fixture resets the chip-wait
 * policy before and after that start, so its test sees only what the start itself set.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>

#include "platform/hid/chip_turn.h"
#include "platform/ui/win32/sys_colors.h"
#include "solva_editor/app/about_dlg.h"
#include "solva_editor/app/command_ids.h"
#include "solva_editor/controls/key_info_message.h"
#include "solva_editor/pages/tab_default.h"
#include "solva_editor/pages/tab_fn2.h"
#include "solva_editor/pages/tab_pin.h"
#include "tests/chip/debug_capture.h"
#include "tests/platform/hid/bounded_turns.h"
#include "tests/solva_editor/editor_fixture.h"
#include "tests/solva_editor/modal_script.h"

namespace {

class EditorStart : public edtest::EditorFixture {};

TEST_F(EditorStart, TitleViewAndFormAtStart) {
  EXPECT_EQ(frame->GetWindowText(), QStringLiteral("solva_editor"));
  EXPECT_TRUE(frame->IsWindowVisible());
  // The view holds nine tabs, and the first page is the one shown.
  EXPECT_EQ(view->m_tabViews.GetItemCount(), 9);
  EXPECT_TRUE(view->m_tabViews.Page(0)->IsWindowVisible());
  // The form's PIN field and the PIN page's new-PIN field start with the same default text.
  EXPECT_EQ(view->m_editPin.GetWindowText(), QStringLiteral("3A5C7E91B2D4068A"));
  EXPECT_EQ(view->m_pTabPin->m_editNewPin.GetWindowText(), QStringLiteral("3A5C7E91B2D4068A"));
  EXPECT_EQ(view->m_comboDebounce.GetCurSel(), 2);
  // Every byte of the image starts at 0xFF.
  for (BYTE b : view->m_image) ASSERT_EQ(b, 0xFF);
  // The key pages report to the view.
  EXPECT_EQ(view->m_pTabDefault->m_keys[0].m_hNotifyWnd, view->GetSafeHwnd());
}

TEST_F(EditorStart, StatusBarPanes) {
  CMFCStatusBar& bar = frame->m_wndStatusBar;
  ASSERT_EQ(bar.GetCount(), 7);
  // Pane IDs in their order on the bar; index i of this array is checked against pane i.
  const UINT ids[] = {0, 103, 101, 59137, 59138, 59139, 102};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(bar.GetItemID(i), ids[i]) << i;
  EXPECT_EQ(bar.GetPaneText(0), QStringLiteral("Bereit"));
  EXPECT_EQ(bar.GetPaneText(1), QStringLiteral("Y:0 / X:0"));
  // This test program carries no version record.
  EXPECT_EQ(bar.GetPaneText(2), QStringLiteral("Unbekannt"));
  QLabel* version = bar.GetPaneLabel(2);
  ASSERT_NE(version, nullptr);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  EXPECT_EQ(version->palette().color(version->backgroundRole()),
            QColor(GetRValue(face), GetGValue(face), GetBValue(face)));
  CRect rect;
  // Only the first three panes have fixed widths: pane 0 is 200 wide, panes 1 and 2 are 150 each.
  for (int i = 0; i < 3; ++i) {
    bar.GetItemRect(i, &rect);
    EXPECT_EQ(rect.Width(), i == 0 ? 200 : 150) << i;
  }
  EXPECT_TRUE(frame->m_bPanesReady);
}

TEST_F(EditorStart, LastPaneFillsTheBarAndFollowsEveryResize) {
  CMFCStatusBar& bar = frame->m_wndStatusBar;
  // Sums the widths of panes 0 to 5 and expects pane 6 to take the rest of the client width less
  // 50, never below 0. It returns the sum so the logged width can be compared with it.
  const auto check = [&] {
    CRect client;
    bar.GetClientRect(&client);
    int sum = 0;
    for (int pane = 0; pane < 6; ++pane) {
      CRect rect;
      bar.GetItemRect(pane, &rect);
      sum += rect.Width();
    }
    UINT id = 0, style = 0;
    int width = -1;
    bar.GetPaneInfo(6, id, style, width);
    EXPECT_EQ(width, std::max(0, client.Width() - sum - 50)) << client.Width();
    return sum;
  };
  // Collects the debug output, where each resize must end with a "Width: <sum>" line.
  test::DebugCapture trace;
  CRect window;
  frame->GetWindowRect(&window);
  frame->SetWindowPos(nullptr, window.left, window.top, 1400, 700, SWP_NOZORDER);
  QApplication::processEvents();
  const int sum = check();
  ASSERT_FALSE(trace.lines.empty());
  EXPECT_EQ(trace.lines.back(), "Width: " + std::to_string(sum) + "\r\n");
  // Narrower than the panes: the last one is 0 wide, never less.
  frame->SetWindowPos(nullptr, window.left, window.top, 300, 400, SWP_NOZORDER);
  QApplication::processEvents();
  check();
  // With 700 and 700, 700 - 700 - 50 = -50, which is clamped to 0; with 1000 and 700, 1000 - 700 -
  // 50 = 250.
  EXPECT_EQ(LastPaneWidth(700, 700), 0);
  EXPECT_EQ(LastPaneWidth(1000, 700), 250);
}

TEST_F(EditorStart, KeyInfoShowsThePositionInPaneOne) {
  CMFCStatusBar& bar = frame->m_wndStatusBar;
  // The hover message returns 0 and writes the key's row, column and index. Both expected texts
  // fit index = Y × 16 + X: 53 = 3 × 16 + 5 and 383 = 23 × 16 + 15.
  EXPECT_EQ(SendMessage(view->GetSafeHwnd(), WM_KEYINFO, KEYINFO_HOVER, 53), 0);
  EXPECT_EQ(bar.GetPaneText(1), QStringLiteral("Y: 3 / X: 5 / Key: 53"));
  // A key of another page gives the same text for its index.
  SendMessage(view->m_pTabFn2->m_keys[383].GetSafeHwnd(), WM_MOUSEHOVER, 0, 0);
  EXPECT_EQ(bar.GetPaneText(1), QStringLiteral("Y: 23 / X: 15 / Key: 383"));
  // A wParam other than KEYINFO_HOVER still returns 0 but leaves the pane's text as it was.
  EXPECT_EQ(SendMessage(view->GetSafeHwnd(), WM_KEYINFO, 7, 12), 0);
  EXPECT_EQ(bar.GetPaneText(1), QStringLiteral("Y: 23 / X: 15 / Key: 383"));
}

TEST_F(EditorStart, ToolbarHasNineCommandsWithTheirTooltips) {
  CMFCToolBar& bar = frame->m_wndToolBar;
  // IDs in toolbar order, which is not numeric order: 32780 comes before 32779.
  const UINT ids[] = {32772, 32773, 32774, 32775, 32776, 32777, 32778, 32780, 32779};
  const char* const tips[] = {"New project",  "Open project", "Save project",   "Write data", "Read device data",
                              "Erase device", "Device info",  "Hot track keys", "Set macros"};
  ASSERT_EQ(bar.GetCount(), 9);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(bar.GetItemID(i), ids[i]) << i;
    QToolButton* button = bar.GetButton(i);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), QString::fromLatin1(tips[i])) << i;
    // The accessible name repeats the tooltip for each button.
    EXPECT_EQ(button->accessibleName(), QString::fromLatin1(tips[i])) << i;
    EXPECT_TRUE(button->isEnabled()) << i;
    EXPECT_FALSE(button->icon().isNull()) << i;
  }
}

TEST_F(EditorStart, MenuBarLabelsAndCommands) {
  QMenuBar* menu = frame->GetMenuBar();
  ASSERT_NE(menu, nullptr);
  QStringList titles;
  for (QAction* a : menu->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"&File", "Functions", "&Help"}));
  QStringList file;
  for (QAction* a : menu->actions()[0]->menu()->actions())
    if (!a->isSeparator()) file << a->text();
  EXPECT_EQ(file, (QStringList{"&New\tStrg+N", "&Open...\tStrg+O", "&Save as...", "&Exit"}));
  // The key names after the tab are label text only; no File action carries a real shortcut.
  for (QAction* a : menu->actions()[0]->menu()->actions()) EXPECT_TRUE(a->shortcut().isEmpty());
}

TEST_F(EditorStart, MenuNewGoesToTheView) {
  // The PIN is changed first, so that the default text coming back proves the command reached the
  // view.
  view->m_editPin.SetWindowText(QStringLiteral("12"));
  frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_FILE_NEW_PROJECT), 0), 0);
  EXPECT_EQ(view->m_editPin.GetWindowText(), QStringLiteral("3A5C7E91B2D4068A"));
}

TEST_F(EditorStart, AboutCommandReachesTheApplication) {
  // The command goes from the frame to the application, which runs the
  // About box modally: the script sees it inside its loop and ends it.
  QString caption;
  bool about = false;
  edtest::ScriptNextModal([&](CDialog& d) {
    about = dynamic_cast<CAboutDlg*>(&d) != nullptr;
    caption = d.GetWindowText();
    d.EndDialog(IDOK);
  });
  frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_APP_ABOUT), 0), 0);
  EXPECT_TRUE(about);
  EXPECT_EQ(caption, QStringLiteral("Info about solva_editor"));
  // The About box is the only dialog; no message box was raised.
  EXPECT_TRUE(prompt.boxes.empty());
}

TEST_F(EditorStart, ExitClosesTheFrame) {
  HWND handle = frame->GetSafeHwnd();
  frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_FILE_EXIT_EDITOR), 0), 0);
  QApplication::processEvents();
  EXPECT_FALSE(IsWindow(handle));
  // Cleared because the window it pointed to no longer exists.
  frame = nullptr;
}

}  // namespace

namespace {

// The editor's start sets its wait for a chip that another program holds:
// five seconds, with the wait cursor shown. The policy is set back to the
// programmer's (no limit, no hooks) before the start, so only the start
// can have set it.
class EditorStartChipWait : public edtest::EditorFixture {
 protected:
  // The policy is reset before the base SetUp starts the editor, so whatever the test reads was
  // set by that start.
  void SetUp() override {
    hidtest::RestoreDefaultTurns();
    EditorFixture::SetUp();
  }
  // The policy is reset again after teardown, so the start's settings do not carry over into later
  // tests.
  void TearDown() override {
    EditorFixture::TearDown();
    hidtest::RestoreDefaultTurns();
  }
};

TEST_F(EditorStartChipWait, WaitsFiveSecondsAtMostWithTheWaitCursor) {
  EXPECT_EQ(hid::turnWaitLimit(), std::chrono::milliseconds(5000));
  const hid::TurnWaitHooks hooks = hid::turnWaitHooks();
  ASSERT_TRUE(hooks.started);
  ASSERT_TRUE(hooks.ended);
  // No cursor override exists until the started hook pushes the wait cursor; the ended hook
  // removes it again.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  hooks.started();
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  hooks.ended();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
