// The menu bar's keys as the keyboard gives them: F10, and Alt pressed and
// released alone, put the menu bar in keyboard mode (its first menu marked, no
// menu open, the keys its own) and take it out again; Down then opens the
// marked menu. Alt held while another key is pressed is no lone Alt. Whichever
// control of the view has the focus, the keys reach the menu bar.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>

#include "platform/ui/docview/form_view.h"

#include "tests/platform/ui/docview/frame_test_support.h"
#include "tests/platform/ui/x11/x11_test_support.h"

namespace frametest {
namespace {

using namespace x11test;

constexpr unsigned kEvdevF10 = 68;
constexpr unsigned kEvdevQ = 16;
constexpr int kButton = 1001;
constexpr int kField = 1002;
constexpr int kList = 1003;

ui::DialogTemplate Form() {
  ui::DialogTemplate t = uitest::HostTemplate({
      ui::PushButton(kButton, QStringLiteral("Button"), 7, 7, 50, 14),
      ui::EditText(kField, 7, 25, 80, 14),
      ui::DropDownList(kList, 7, 45, 80, 60, QStringList{"one", "two"}),
  });
  t.style = WS_CHILD;
  return t;
}

class KeysFormView : public CFormView {
 public:
  KeysFormView() : CFormView(Form()) {}
  static inline bool takesF10 = false;  // the view takes F10 as a key of its own
  static inline int qReleases = 0;      // Q key-ups that passed the view
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message == WM_KEYUP && msg->wParam == 'Q') ++qReleases;
    if (takesF10 && msg->wParam == VK_F10) return TRUE;
    return CFormView::PreTranslateMessage(msg);
  }
};

// The control of the view that has the focus in a test.
class MenuBarKeysTest : public FrameTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    REQUIRE_TEST_X_SERVER();
    x = testsupport::TestXServer();
    FrameTest::SetUp();
    TestApp::viewClass = RUNTIME_CLASS(KeysFormView);
    KeysFormView::takesF10 = false;
    KeysFormView::qReleases = 0;
    ASSERT_TRUE(app->InitInstance());
    ASSERT_TRUE(ShowActive(*Frame()));
    bar = Frame()->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    CWnd* control = Frame()->GetActiveView()->GetDlgItem(GetParam());
    ASSERT_NE(control, nullptr);
    control->SetFocus();
    before = control->GetWidget();
    ASSERT_TRUE(uitest::WaitUntil([&] { return QApplication::focusWidget() == before; }, kXWaitMs));
  }
  void TearDown() override {
    if (x)
      for (unsigned key : {kEvdevLeftAlt, kEvdevF10, kEvdevDown, kEvdevQ, kEvdevEsc}) x->Release(key);
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    FrameTest::TearDown();
  }
  void Tap(unsigned evdev) {
    x->Press(evdev);
    x->Release(evdev);
  }
  // The first menu marked, no menu open, the menu bar holding the keys.
  bool InKeyboardMode() const {
    return bar->activeAction() == bar->actions().value(0) && bar->hasFocus() && !QApplication::activePopupWidget();
  }
  bool Left() const { return !bar->activeAction() && QApplication::focusWidget() == before; }

  testsupport::XvfbSession* x = nullptr;
  QMenuBar* bar = nullptr;
  QWidget* before = nullptr;
};

TEST_P(MenuBarKeysTest, F10EntersAndLeavesKeyboardMode) {
  Tap(kEvdevF10);
  ASSERT_TRUE(uitest::WaitUntil([&] { return InKeyboardMode(); }, kXWaitMs));
  Tap(kEvdevF10);
  EXPECT_TRUE(uitest::WaitUntil([&] { return Left(); }, kXWaitMs));
}

// In keyboard mode the marked menu shows its mark.
TEST_P(MenuBarKeysTest, TheMarkedMenuShowsItsMark) {
  const QRect first = bar->actionGeometry(bar->actions().value(0));
  const QImage plain = bar->grab(first).toImage();
  Tap(kEvdevF10);
  ASSERT_TRUE(uitest::WaitUntil([&] { return InKeyboardMode(); }, kXWaitMs));
  EXPECT_NE(bar->grab(first).toImage(), plain);
  Tap(kEvdevF10);
  ASSERT_TRUE(uitest::WaitUntil([&] { return Left(); }, kXWaitMs));
  EXPECT_EQ(bar->grab(first).toImage(), plain);
}

TEST_P(MenuBarKeysTest, ALoneAltEntersAndLeavesKeyboardMode) {
  Tap(kEvdevLeftAlt);
  ASSERT_TRUE(uitest::WaitUntil([&] { return InKeyboardMode(); }, kXWaitMs));
  Tap(kEvdevLeftAlt);
  EXPECT_TRUE(uitest::WaitUntil([&] { return Left(); }, kXWaitMs));
}

TEST_P(MenuBarKeysTest, DownOpensTheMarkedMenuAndEscGoesBack) {
  Tap(kEvdevF10);
  ASSERT_TRUE(uitest::WaitUntil([&] { return InKeyboardMode(); }, kXWaitMs));
  Tap(kEvdevDown);
  QMenu* first = bar->actions().value(0)->menu();
  ASSERT_TRUE(uitest::WaitUntil([&] { return QApplication::activePopupWidget() == first; }, kXWaitMs));
  Tap(kEvdevEsc);
  ASSERT_TRUE(uitest::WaitUntil([&] { return !QApplication::activePopupWidget(); }, kXWaitMs));
  Tap(kEvdevEsc);
  EXPECT_TRUE(uitest::WaitUntil([&] { return Left(); }, kXWaitMs));
}

// An F10 that a window takes on its way never reaches the default handling
// that asks for the menu.
TEST_P(MenuBarKeysTest, AnF10TakenOnItsWayOpensNoMenu) {
  KeysFormView::takesF10 = true;
  Tap(kEvdevF10);
  // Q after it still reaches the view: the menu bar did not take the keys.
  Tap(kEvdevQ);
  ASSERT_TRUE(uitest::WaitUntil([&] { return KeysFormView::qReleases == 1; }, kXWaitMs));
  EXPECT_FALSE(bar->activeAction());
  EXPECT_EQ(QApplication::focusWidget(), before);
}

TEST_P(MenuBarKeysTest, AltWithAnotherKeyIsNoLoneAlt) {
  x->Press(kEvdevLeftAlt);
  Tap(kEvdevQ);
  x->Release(kEvdevLeftAlt);
  // The release has reached the application once a later key has.
  Tap(kEvdevF10);
  ASSERT_TRUE(uitest::WaitUntil([&] { return InKeyboardMode(); }, kXWaitMs));
  // Had the Alt counted as alone, F10 would have ended the mode it started.
}

INSTANTIATE_TEST_SUITE_P(FocusedControl, MenuBarKeysTest, ::testing::Values(kButton, kField, kList),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == kButton ? "Button" : info.param == kField ? "Field" : "List";
                         });

}  // namespace
}  // namespace frametest
