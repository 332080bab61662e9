// The modal scripts themselves: a nested dialog that no script expected fails
// the test at once and is ended, instead of waiting for the time limit; one
// armed for it runs as scripted.
#include "tests/solva_editor/modal_script.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "platform/ui/dialogs/dialog.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

constexpr int kInnerDone = 41;

class ModalScriptTest : public ::testing::Test {
 protected:
  CDialog outer{uitest::HostTemplate({}, 150, 80)};
  CDialog inner{uitest::HostTemplate({}, 100, 50)};
  int innerResult = 0;
};

TEST_F(ModalScriptTest, AnUnexpectedNestedDialogFailsAtOnceAndIsEnded) {
  QElapsedTimer took;
  took.start();
  int outerResult = 0;
  EXPECT_NONFATAL_FAILURE(
      outerResult = edtest::RunModal<CDialog>(outer, [this](CDialog&) { innerResult = inner.DoModal(); }),
      "no script expected it");
  EXPECT_EQ(innerResult, edtest::kLeftOpen);
  EXPECT_EQ(outerResult, edtest::kLeftOpen);
  // Ended on the loop's first turns, far below any time limit.
  EXPECT_LT(took.elapsed(), 5000);
}

TEST_F(ModalScriptTest, ANestedDialogArmedForRunsItsScript) {
  bool innerRan = false;
  const int outerResult = edtest::RunModal<CDialog>(outer, [&](CDialog&) {
    edtest::ScriptNextModal([&](CDialog& dialog) {
      innerRan = true;
      dialog.EndDialog(kInnerDone);
    });
    innerResult = inner.DoModal();
  });
  EXPECT_TRUE(innerRan);
  EXPECT_EQ(innerResult, kInnerDone);
  EXPECT_EQ(outerResult, edtest::kLeftOpen);
}

}  // namespace
