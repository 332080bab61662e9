// A test's timers go with its scope: one that has not fired when the scope
// ends never fires, and the next test gets a fresh scope.
#include "tests/platform/ui/test_application.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <memory>

namespace {

TEST(TestScope, ATimerThatHasNotFiredWhenTheScopeEndsNeverFires) {
  auto fired = std::make_shared<bool>(false);
  QTimer::singleShot(0, uitest::TestScope(), [fired] { *fired = true; });
  uitest::EndTestScope();
  QCoreApplication::processEvents();
  EXPECT_FALSE(*fired);

  // A fresh scope serves the rest of the test.
  QTimer::singleShot(0, uitest::TestScope(), [fired] { *fired = true; });
  QCoreApplication::processEvents();
  EXPECT_TRUE(*fired);
}

}  // namespace
