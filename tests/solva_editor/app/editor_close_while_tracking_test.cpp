// Closing the main window, or choosing Exit, while the key tracking runs:
// the tracking ends, the chip's key reports are switched off, every handle
// is closed and nothing of the gone window is touched afterwards.
#include <gtest/gtest.h>

#include <QTimer>

#include "solva_editor/app/command_ids.h"
#include "tests/platform/ui/test_application.h"
#include "tests/solva_editor/editor_fixture.h"
#include "tests/solva_editor/simulated_chip_platform.h"

namespace {

class CloseWhileTracking : public devtest::SimulatedChipPlatform,
                           public edtest::EditorFixture,
                           public ::testing::WithParamInterface<bool> {};

TEST_P(CloseWhileTracking, EndsTheTrackingAndSwitchesTheReportsOff) {
  const bool byExit = GetParam();
  prompt.boxAnswers = {IDOK};  // "press a key" question before the tracking
  bool trackingSeen = false;
  HWND frameWindow = frame->GetSafeHwnd();
  // No key is ever pressed: the tracking runs until the window goes.
  QTimer::singleShot(50, uitest::TestScope(), [&] {
    trackingSeen = sim->chip(0).matrixOn;
    if (byExit)
      frame->SendMessage(WM_COMMAND, ID_FILE_EXIT_EDITOR);  // File > Exit
    else
      frame->SendMessage(WM_CLOSE);
  });
  frame->SendMessage(WM_COMMAND, ID_HOT_TRACK_KEYS);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();

  EXPECT_TRUE(trackingSeen);
  EXPECT_FALSE(IsWindow(frameWindow));
  EXPECT_FALSE(sim->chip(0).matrixOn);
  ASSERT_FALSE(sim->received().empty());
  const auto& last = sim->received().back().report;
  EXPECT_EQ(last[1], 11);  // key-matrix reports ...
  EXPECT_EQ(last[2], 0);   // ... off
  EXPECT_TRUE(counting->stillOpen().empty()) << counting->stillOpen().size() << " handles open";
  frame = nullptr;
}

INSTANTIATE_TEST_SUITE_P(CloseOrExit, CloseWhileTracking, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Exit" : "CloseButton"; });

}  // namespace
