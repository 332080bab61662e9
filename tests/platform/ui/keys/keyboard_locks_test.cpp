#include <gtest/gtest.h>

#include "platform/ui/keys/keyboard_locks.h"

namespace {

// The offscreen platform has no keyboard to ask: nothing is known, nothing is on.
TEST(KeyboardLocks, UnknownWithoutAnXServer) {
  const ui::LockKeyStates states = ui::QueryLockKeyStates();
  EXPECT_FALSE(states.known);
  EXPECT_FALSE(states.caps);
  EXPECT_FALSE(states.num);
  EXPECT_FALSE(states.scroll);
}

}  // namespace
