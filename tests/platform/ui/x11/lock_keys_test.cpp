/*
 * Toggles Num Lock through the X server and checks that the queried Num Lock state flips while
 * Caps Lock and Scroll Lock stay as they were. A second press then brings Num Lock back, so later
 * tests see the keyboard as before.
 */
#include <gtest/gtest.h>

#include "platform/ui/keys/keyboard_locks.h"
#include "tests/platform/ui/x11/x11_test_support.h"

namespace {

using namespace x11test;

TEST(LockKeys, NumLockFollowsTheKeyboard) {
  REQUIRE_TEST_X_SERVER();
  testsupport::XvfbSession& x = *testsupport::TestXServer();
  const ui::LockKeyStates before = ui::QueryLockKeyStates();
  ASSERT_TRUE(before.known);
  x.Press(kEvdevNumLock);
  x.Release(kEvdevNumLock);
  ASSERT_TRUE(uitest::WaitUntil([&] { return ui::QueryLockKeyStates().num != before.num; }, kXWaitMs));
  const ui::LockKeyStates after = ui::QueryLockKeyStates();
  EXPECT_EQ(after.caps, before.caps);
  EXPECT_EQ(after.scroll, before.scroll);
  x.Press(kEvdevNumLock);
  x.Release(kEvdevNumLock);
  EXPECT_TRUE(uitest::WaitUntil([&] { return ui::QueryLockKeyStates().num == before.num; }, kXWaitMs));
}

}  // namespace
