// What the Qt test programs share between their tests: one QApplication, a
// scope for each test's timers, and a clean slate before each test.
// - TestScope() is the context object of a test's timers and connections; it
//   goes when the test ends, so a timer that has not fired by then never fires
//   in a later test (where what it captured is gone).
// - Objects deleted later (a closed dialog's window among them) are deleted
//   before and after each test, so no test meets another's leftover windows
//   (a hidden dialog still counting as the active window, say).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QObject>

namespace uitest {

namespace detail {
inline QObject*& TestScopeSlot() {
  static QObject* scope = nullptr;
  return scope;
}
}  // namespace detail

// The running test's context object for QTimer::singleShot and connect.
inline QObject* TestScope() {
  QObject*& scope = detail::TestScopeSlot();
  if (!scope) scope = new QObject;
  return scope;
}

inline void EndTestScope() {
  QObject*& scope = detail::TestScopeSlot();
  delete scope;
  scope = nullptr;
}

class BetweenTests : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { DeleteLeftovers(); }
  void OnTestEnd(const ::testing::TestInfo&) override {
    EndTestScope();
    DeleteLeftovers();
  }

 private:
  static void DeleteLeftovers() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// Call once, after InitGoogleTest.
inline void CleanUpBetweenTests() { ::testing::UnitTest::GetInstance()->listeners().Append(new BetweenTests); }

// main of a test program whose tests run on an offscreen QApplication (unless
// QT_QPA_PLATFORM names another platform).
inline int RunTestsInApplication(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  CleanUpBetweenTests();
  const int rc = RUN_ALL_TESTS();
  EndTestScope();
  return rc;
}

}  // namespace uitest
