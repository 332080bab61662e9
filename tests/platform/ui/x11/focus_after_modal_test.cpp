// With no window manager to give the focus back, a modal dialog or a message
// box that ends hands the X focus back to its owner, whose control that had the
// focus has it again: the keyboard goes on where it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "platform/ui/dialogs/prompt.h"
#include "platform/ui/keys/x11_display_internal.h"
#include "tests/platform/ui/x11/x11_test_support.h"

// Last: Xlib defines macros that clash with names in the headers above.
#include <X11/Xlib.h>

namespace {

using namespace x11test;

constexpr int kFirst = 1001;
constexpr int kSecond = 1002;
constexpr int kThird = 1003;

ui::DialogTemplate ModalTemplate() {
  ui::DialogTemplate t;
  t.id = 901;
  t.caption = QStringLiteral("Modal");
  t.cx = 120;
  t.cy = 50;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.items = {ui::DefPushButton(IDOK, QStringLiteral("OK"), 35, 20, 50, 14)};
  return t;
}

// The owner: three fields, the second of which has the focus when the modal
// window opens.
class FocusAfterModalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_TEST_X_SERVER();
    x = testsupport::TestXServer();
    ASSERT_FALSE(ui::XWindowManagerRuns().value_or(true));
    ASSERT_TRUE(owner.Create());
    ASSERT_TRUE(ShowActive(owner));
    owner.GetDlgItem(kSecond)->SetFocus();
    ASSERT_TRUE(uitest::WaitUntil([this] { return Item(kSecond)->hasFocus(); }, kXWaitMs));
  }
  void TearDown() override {
    if (x) x->Release(kEvdevEnter);
  }

  QWidget* Item(int id) { return owner.GetDlgItem(id)->GetWidget(); }
  Window XFocus() const {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(x->XDisplay(), &focus, &revert);
    return focus;
  }
  bool OwnerHasXFocus() const { return XFocus() == static_cast<Window>(owner.GetWidget()->winId()); }

  // Runs a modal window and answers it with Enter, pressed through the X
  // server once that window is the active one.
  int RunAndPressEnter(const std::function<int()>& run) {
    bool answered = false;
    QTimer::singleShot(0, [this, &answered] {
      const bool active = uitest::WaitUntil(
          [] {
            QWidget* modal = QApplication::activeModalWidget();
            return modal && modal->isActiveWindow() && QApplication::focusWidget();
          },
          kXWaitMs);
      EXPECT_TRUE(active) << "the modal window did not become active";
      EXPECT_NE(XFocus(), static_cast<Window>(owner.GetWidget()->winId()));
      x->Press(kEvdevEnter);
      x->Release(kEvdevEnter);
      answered = true;
    });
    const int result = run();
    EXPECT_TRUE(answered);
    return result;
  }

  // After the modal window: the owner has the X focus, its second field Qt's,
  // and Tab goes on from that field to the third.
  void ExpectFocusBack() {
    EXPECT_TRUE(uitest::WaitUntil([this] { return OwnerHasXFocus() && Item(kSecond)->hasFocus(); }, kXWaitMs))
        << "X focus on window " << XFocus() << ", owner " << owner.GetWidget()->winId();
    EXPECT_TRUE(owner.GetWidget()->isActiveWindow());
    x->Press(kEvdevTab);
    x->Release(kEvdevTab);
    EXPECT_TRUE(uitest::WaitUntil([this] { return Item(kThird)->hasFocus(); }, kXWaitMs));
  }

  testsupport::XvfbSession* x = nullptr;
  uitest::RecordingDialog owner{uitest::HostTemplate({
      ui::EditText(kFirst, 7, 7, 100, 14),
      ui::EditText(kSecond, 7, 27, 100, 14),
      ui::EditText(kThird, 7, 47, 100, 14),
  })};
};

TEST_F(FocusAfterModalTest, AModalDialogThatEndsGivesTheFocusBackToTheOwnersControl) {
  CDialog modal(ModalTemplate(), &owner);
  EXPECT_EQ(RunAndPressEnter([&] { return static_cast<int>(modal.DoModal()); }), IDOK);
  ExpectFocusBack();
}

TEST_F(FocusAfterModalTest, AMessageBoxThatEndsGivesTheFocusBackToTheOwnersControl) {
  EXPECT_EQ(
      RunAndPressEnter([&] { return MessageBox(owner.m_hWnd, QStringLiteral("Done."), QStringLiteral("Box"), MB_OK); }),
      IDOK);
  ExpectFocusBack();
}

}  // namespace
