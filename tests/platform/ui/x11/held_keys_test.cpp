/*
 * Holds the A key down through the X server with auto-repeat on, then checks the key messages the
 * dialog recorded before translation: at least three key-downs, a single key-up that comes last,
 * and lParam fields showing each repeat as its own message with the key already down.
 */
#include <gtest/gtest.h>

#include "tests/platform/ui/x11/x11_test_support.h"

namespace {

using namespace x11test;

constexpr int kEdit = 1001;

TEST(HeldKeys, RepeatedKeyDownsAndOneKeyUp) {
  REQUIRE_TEST_X_SERVER();
  testsupport::XvfbSession& x = *testsupport::TestXServer();
  uitest::RecordingDialog dialog(uitest::HostTemplate({ui::EditText(kEdit, 10, 10, 80, 12)}));
  dialog.passToBase = false;
  ASSERT_TRUE(dialog.Create());
  ASSERT_TRUE(ShowActive(dialog));
  dialog.GetDlgItem(kEdit)->GetWidget()->setFocus();

  x.SetAutoRepeat(60, 15);
  x.Press(kEvdevA);
  uitest::Spin(300);
  x.Release(kEvdevA);
  // Waiting for the key-up and then spinning a little longer lets any late key-down land in the
  // record before the counts are taken.
  ASSERT_TRUE(uitest::WaitUntil([&] { return !OfKind(dialog.pretranslated, WM_KEYUP).empty(); }, kXWaitMs));
  uitest::Spin(50);  // nothing more comes

  const std::vector<MSG> downs = OfKind(dialog.pretranslated, WM_KEYDOWN);
  const std::vector<MSG> ups = OfKind(dialog.pretranslated, WM_KEYUP);
  ASSERT_GE(downs.size(), 3u) << "the key did not repeat";
  ASSERT_EQ(ups.size(), 1u);
  for (size_t i = 0; i < downs.size(); ++i) {
    EXPECT_EQ(downs[i].wParam, static_cast<WPARAM>('A'));
    EXPECT_EQ(downs[i].lParam & 0xFFFF, 1) << "repeat count of key-down " << i;
    EXPECT_EQ((downs[i].lParam >> 16) & 0xFF, 0x1E);
    // Bit 30 is the previous key state: clear on the first press, set on every repeat after it.
    EXPECT_EQ(Bit(downs[i].lParam, 30), i > 0) << "previous key state of key-down " << i;
    EXPECT_FALSE(Bit(downs[i].lParam, 31));
  }
  EXPECT_TRUE(Bit(ups[0].lParam, 30));
  EXPECT_TRUE(Bit(ups[0].lParam, 31));
  EXPECT_EQ(dialog.pretranslated.back().message, static_cast<UINT>(WM_KEYUP));
  // Each key-down typed its character.
  EXPECT_EQ(dialog.GetDlgItem(kEdit)->GetWindowText(), QString(static_cast<int>(downs.size()), u'a'));
}

}  // namespace
