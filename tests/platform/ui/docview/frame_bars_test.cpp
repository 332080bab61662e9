/*
 * Tests a frame built with a toolbar and a seven-pane status bar. The checks cover the button
 * order, tooltips and icons taken from the registered toolbar resource, and the prompts shown in
 * the message pane on hover. They also cover the one enabled and checked state that a menu item
 * shares with its button, the vertical stacking of menu, toolbar, view and status bar, and pane
 * widths, texts, colours and lock-key panes. The fixture turns TestFrame::withBars on before
 * InitInstance, so OnCreate builds both bars, and then empties the start-up log. Tests change
 * TestView's static flags or the lock-key source and then call OnIdleUpdateCmdUI, so the update
 * handlers run and their results reach the bars.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "platform/ui/docview/command_actions_internal.h"
#include "platform/ui/keys/lock_key_source.h"
#include "tests/platform/ui/docview/frame_test_support.h"

namespace frametest {
namespace {

class FrameBarsTest : public FrameTest {
 protected:
  // withBars must be set after FrameTest::SetUp, which resets it to false, and before
  // InitInstance, where TestFrame::OnCreate reads it.
  void SetUp() override {
    FrameTest::SetUp();
    TestFrame::withBars = true;
    ASSERT_TRUE(app->InitInstance());
    // The cast reaches TestFrame's own bar members; it gives null if the main window is not a
    // TestFrame.
    frame = dynamic_cast<TestFrame*>(Frame());
    ASSERT_NE(frame, nullptr);
    // The start logs frame, view and document events, so clearing here leaves each test only its
    // own entries.
    Log().clear();
  }
  void TearDown() override {
    // The lock-pane test installs a lambda that captures a loop element by reference, so the
    // source must be removed before that element is gone and before the next test runs.
    ui::SetLockKeyStateSource(nullptr);
    FrameTest::TearDown();
  }
  CToolBar& Bar() { return frame->m_wndToolBar; }
  CStatusBar& Status() { return frame->m_wndStatusBar; }
  // The event is delivered synchronously, so the pane text can be checked right after the call;
  // Enter and Leave act as the pointer arriving on and leaving a button.
  void Hover(QWidget* widget, QEvent::Type type) {
    QEvent event(type);
    QCoreApplication::sendEvent(widget, &event);
  }
  TestFrame* frame = nullptr;
};

// The resource lists new, open, a separator and frame-only, so index 2 is a gap with no button,
// and kCmdUnhandled, which is absent from the bar, gives -1.
TEST_F(FrameBarsTest, ToolbarButtonsInOrderWithTooltipsAsAccessibleNames) {
  ASSERT_EQ(Bar().GetCount(), 4);
  EXPECT_EQ(Bar().GetItemID(0), kCmdNew);
  EXPECT_EQ(Bar().GetItemID(2), ID_SEPARATOR);
  EXPECT_EQ(Bar().CommandToIndex(kCmdFrameOnly), 3);
  EXPECT_EQ(Bar().CommandToIndex(kCmdUnhandled), -1);
  EXPECT_EQ(Bar().GetButton(2), nullptr);  // a gap

  struct Case {
    int index;
    QString tip;
    QString name;  // the tool tip, else the command's menu text
    QColor image;
  };
  // The tip is the part of the command's string after the newline. "Start afresh\nNew project"
  // gives "New project", and "\nOpen project" gives "Open project". kCmdFrameOnly has no string,
  // so its tip is empty and its name falls back to the "Frame" item of the Functions menu. The
  // separator takes no image, so button 3 gets the third, blue slot.
  for (const Case& c : {Case{0, QStringLiteral("New project"), QStringLiteral("New project"), Qt::red},
                        Case{1, QStringLiteral("Open project"), QStringLiteral("Open project"), Qt::green},
                        Case{3, QString(), QStringLiteral("Frame"), Qt::blue}}) {
    QToolButton* button = Bar().GetButton(c.index);
    ASSERT_NE(button, nullptr) << c.index;
    EXPECT_EQ(button->toolTip(), c.tip);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), c.name);
    // The centre pixel (8, 8) of a 16 by 16 pixmap lies well inside the solid colour of each slot.
    const QImage icon = button->icon().pixmap(16, 16).toImage();
    EXPECT_EQ(icon.size(), QSize(16, 16));
    EXPECT_EQ(icon.pixelColor(8, 8), c.image) << c.index;
  }
  // The tool tip outlives a change of the command's state.
  TestView::newEnabled = 0;
  // This idle pass disables kCmdNew; the tip set from the string must survive the state change.
  frame->OnIdleUpdateCmdUI();
  EXPECT_EQ(Bar().GetButton(0)->toolTip(), QStringLiteral("New project"));
}

TEST_F(FrameBarsTest, HoveringAButtonShowsItsPromptAndLeavingTheIdleMessage) {
  // Setting the idle message first gives pane 0 a known text that Leave must bring back.
  frame->SetMessageText(AFX_IDS_IDLEMESSAGE);
  EXPECT_EQ(Status().GetPaneText(0), QStringLiteral("Bereit"));
  // Entering button 0 shows the part of kCmdNew's string before its newline.
  Hover(Bar().GetButton(0), QEvent::Enter);
  EXPECT_EQ(Status().GetPaneText(0), QStringLiteral("Start afresh"));
  Hover(Bar().GetButton(0), QEvent::Leave);
  EXPECT_EQ(Status().GetPaneText(0), QStringLiteral("Bereit"));
  // kCmdOpen's string begins with a newline, so its prompt is empty and replaces the idle text
  // rather than keeping it.
  Hover(Bar().GetButton(1), QEvent::Enter);  // an empty prompt
  EXPECT_EQ(Status().GetPaneText(0), QString());
  EXPECT_EQ(Status().GetWindowText(), QString());
}

TEST_F(FrameBarsTest, MenuItemAndToolbarButtonFollowOneStatePerCommand) {
  QAction* menuItem = nullptr;
  // The first item of the Functions popup is kCmdNew, the same command as toolbar button 0.
  for (QAction* entry : frame->GetMenuBar()->actions())
    if (entry->text() == QStringLiteral("Functions")) menuItem = entry->menu()->actions().front();
  ASSERT_NE(menuItem, nullptr);
  QToolButton* button = Bar().GetButton(0);
  EXPECT_TRUE(menuItem->isEnabled());
  EXPECT_TRUE(button->isEnabled());

  TestView::newEnabled = 0;
  frame->OnIdleUpdateCmdUI();
  EXPECT_FALSE(menuItem->isEnabled());
  EXPECT_FALSE(button->isEnabled());
  button->click();  // a disabled button does nothing
  // Spinning lets any queued command be delivered, so an empty log proves the click ran nothing.
  uitest::Spin(5);
  EXPECT_TRUE(Log().empty());

  TestView::newEnabled = 1;
  frame->OnIdleUpdateCmdUI();
  EXPECT_TRUE(button->isEnabled());
  button->click();
  // Only "view new" is expected, because the view takes kCmdNew before the frame and the
  // application, which map it too.
  ASSERT_TRUE(uitest::WaitUntil([] { return !Log().empty(); }));
  EXPECT_EQ(Log(), (std::vector<std::string>{"view new"}));
}

TEST_F(FrameBarsTest, ACheckedCommandShowsItsButtonPressed) {
  QToolButton* button = Bar().GetButton(0);
  frame->OnIdleUpdateCmdUI();
  EXPECT_FALSE(button->isChecked());
  // newPressed feeds SetCheck in TestView's update handler, and a nonzero check shows the button
  // checked.
  TestView::newPressed = 1;  // the command runs
  frame->OnIdleUpdateCmdUI();
  EXPECT_TRUE(button->isChecked());
  TestView::newPressed = 0;
  frame->OnIdleUpdateCmdUI();
  EXPECT_FALSE(button->isChecked());
}

// After a resize to 700 by 500 the toolbar sits right under the menu bar and the status bar at the
// bottom. For example, a 20-pixel menu, 26-pixel bar and 22-pixel status bar put the view at y 46
// with height 500 - 20 - 26 - 22 = 432.
TEST_F(FrameBarsTest, LayoutStacksMenuToolbarViewAndStatusBar) {
  frame->MoveWindow(0, 0, 700, 500);
  const int menu = frame->GetMenuBar()->height();
  const QRect bar = Bar().GetWidget()->geometry();
  const QRect status = Status().GetWidget()->geometry();
  const QRect view = frame->GetActiveView()->GetWidget()->geometry();
  EXPECT_EQ(bar, QRect(0, menu, 700, bar.height()));
  // The bar must be taller than its 16-pixel images.
  EXPECT_GT(bar.height(), 16);
  EXPECT_EQ(status, QRect(0, 500 - status.height(), 700, status.height()));
  EXPECT_EQ(view, QRect(0, menu + bar.height(), 700, 500 - menu - bar.height() - status.height()));
}

// The panes follow the indicator array in TestFrame::OnCreate, and each pane's text is the
// resource string of its id: 103 gives "Y:0 / X:0" and 102 a single space. Pane 0, the separator,
// is the stretching message pane.
TEST_F(FrameBarsTest, StatusPanesFromIndicatorsThenPaneInfo) {
  const UINT ids[] = {ID_SEPARATOR, 103, 101, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL, 102};
  ASSERT_EQ(Status().GetCount(), 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Status().GetItemID(i), ids[i]);
  EXPECT_EQ(Status().CommandToIndex(101), 2);
  EXPECT_EQ(Status().GetPaneText(1), QStringLiteral("Y:0 / X:0"));
  EXPECT_EQ(Status().GetPaneText(6), QStringLiteral(" "));
  EXPECT_EQ(Status().GetPaneStyle(0), SBPS_STRETCH);
  // An indicator pane is as wide as its text (with its margins).
  CRect cap;
  Status().GetItemRect(3, &cap);
  // The CAP pane must be at least as wide as its text advance and at most 12 pixels wider, which
  // allows for margins.
  const int capText = QFontMetrics(Status().GetWidget()->font()).horizontalAdvance(QStringLiteral("CAP"));
  EXPECT_GE(cap.Width(), capText);
  EXPECT_LE(cap.Width(), capText + 12);

  // The arguments are index, id, style and width. Panes sit edge to edge, so pane 2 starts at 200
  // + 150 = 350.
  Status().SetPaneInfo(0, 0, 0, 200);
  Status().SetPaneInfo(1, 103, 0, 150);
  Status().SetPaneInfo(2, 101, 0, 150);
  // Both outputs are preset to 9 so the test sees GetPaneInfo overwrite them.
  UINT id = 9, style = 9;
  int width = 0;
  Status().GetPaneInfo(1, id, style, width);
  EXPECT_EQ(id, 103u);
  EXPECT_EQ(style, 0u);
  EXPECT_EQ(width, 150);
  CRect r;
  Status().GetItemRect(0, &r);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.Width(), 200);
  Status().GetItemRect(2, &r);
  EXPECT_EQ(r.left, 350);
  EXPECT_EQ(r.Width(), 150);

  // The last pane fills the bar up to 50 pixels from its right end.
  frame->MoveWindow(0, 0, 900, 500);
  CRect client;
  Status().GetClientRect(&client);
  int sum = 0;
  for (int i = 0; i < 6; ++i) {
    Status().GetItemRect(i, &r);
    sum += r.Width();
  }
  // The width is the client width minus the first six panes minus 50. For example, a 900-wide
  // client with 700 pixels of earlier panes gives a width of 150 and a right edge at 850.
  Status().SetPaneInfo(6, 102, 0, client.Width() - sum - 50);
  Status().GetItemRect(6, &r);
  EXPECT_EQ(r.right, client.Width() - 50);

  // The call returns true, and the text must reach both the pane's stored text and its label.
  EXPECT_TRUE(Status().SetPaneText(1, QStringLiteral("Y: 3 / X: 5 / Key: 53"), TRUE));
  EXPECT_EQ(Status().GetPaneText(1), QStringLiteral("Y: 3 / X: 5 / Key: 53"));
  EXPECT_EQ(Status().GetPaneLabel(1)->text(), QStringLiteral("Y: 3 / X: 5 / Key: 53"));
  // There are seven panes, so index 7 is out of range and the call returns false.
  EXPECT_FALSE(Status().SetPaneText(7, QStringLiteral("x")));
}

TEST_F(FrameBarsTest, PaneBackgroundColourIsPainted) {
  frame->MoveWindow(0, 0, 900, 500);
  Status().SetPaneInfo(0, 0, 0, 200);
  Status().SetPaneInfo(1, 103, 0, 150);
  Status().SetPaneInfo(2, 101, 0, 150);
  frame->m_wndStatusBar.SetPaneBackgroundColor(2, RGB(200, 100, 50));
  // The grab gives an image in device pixels, so logical pane coordinates are scaled by its device
  // pixel ratio before sampling.
  const QImage image = Status().GetWidget()->grab().toImage();
  CRect pane;
  Status().GetItemRect(2, &pane);
  const qreal scale = image.devicePixelRatio();
  // The sample is taken 5 pixels in from the pane's bottom-right corner, inside the pane and away
  // from its border.
  EXPECT_EQ(image.pixelColor(static_cast<int>((pane.right - 5) * scale), static_cast<int>((pane.bottom - 5) * scale)),
            QColor(200, 100, 50));
  CRect other;
  Status().GetItemRect(1, &other);
  // The same spot in pane 1, which got no colour, must differ, so the colour cannot have come from
  // the whole bar.
  EXPECT_NE(image.pixelColor(static_cast<int>((other.right - 5) * scale), static_cast<int>((other.bottom - 5) * scale)),
            QColor(200, 100, 50));
}

TEST_F(FrameBarsTest, LockPanesShowTheLockStatesAndBlankWhenUnknown) {
  struct Case {
    ui::LockKeyStates locks;
    QString caps, num, scroll;
  };
  // The first flag is true in the two cases that show text, and its other three flags map in turn
  // to the CAP, NUM and SCRL panes. The all-false case leaves every pane blank.
  const Case cases[] = {
      {{true, false, true, false}, QString(), QStringLiteral("NUM"), QString()},
      {{true, true, false, true}, QStringLiteral("CAP"), QString(), QStringLiteral("SCRL")},
      {{false, false, false, false}, QString(), QString(), QString()},
  };
  for (const Case& c : cases) {
    // The lambda refers to the current case by reference; TearDown removes it.
    ui::SetLockKeyStateSource([&c] { return c.locks; });
    // The idle pass makes the bar read the source and set each lock label.
    frame->OnIdleUpdateCmdUI();
    EXPECT_EQ(Status().GetPaneLabel(3)->text(), c.caps);
    EXPECT_EQ(Status().GetPaneLabel(4)->text(), c.num);
    EXPECT_EQ(Status().GetPaneLabel(5)->text(), c.scroll);
  }
  EXPECT_EQ(Status().GetPaneText(4), QStringLiteral("NUM"));  // the text stays, only hidden
  // A pane label's accessible name is its text.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Status().GetPaneLabel(1))->text(QAccessible::Name),
            QStringLiteral("Y:0 / X:0"));
}

// A frame whose own update handler shows the CAP pane whatever the lock is.
class CapsAlwaysFrame : public CFrameWnd {
 public:
  // The handler enables CAP for any lock state, and the bar shows that pane's text when it is
  // enabled.
  CapsAlwaysFrame() {
    MapUpdateCommandUI(ID_INDICATOR_CAPS, [](CCmdUI* ui) { ui->Enable(TRUE); });
  }
};

// The source reports CAP off, yet the frame's own CAP handler enables it. NUM has no handler in
// that frame, so the bar falls back to its own lock check.
TEST_F(FrameBarsTest, AFramesOwnLockPaneHandlerWinsOverTheBars) {
  ui::SetLockKeyStateSource([] { return ui::LockKeyStates{true, false, false, false}; });
  CapsAlwaysFrame target;
  // The target frame is a plain object, never created as a window, that only supplies handlers.
  Status().OnUpdateCmdUI(&target, TRUE);
  EXPECT_EQ(Status().GetPaneLabel(3)->text(), QStringLiteral("CAP"));  // the frame's handler
  EXPECT_EQ(Status().GetPaneLabel(4)->text(), QString());              // the bar's own: NUM is off
  // TestFrame maps no CAP update, so the bar's own check blanks the pane again.
  frame->OnIdleUpdateCmdUI();
  EXPECT_EQ(Status().GetPaneLabel(3)->text(), QString());  // a frame without one gets the bar's
}

}  // namespace
}  // namespace frametest
