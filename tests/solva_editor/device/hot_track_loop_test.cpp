// "Hot track keys" against scripted key-matrix reports.
#include <gtest/gtest.h>

#include <array>

#include "chip/debug_output.h"
#include "solva_editor/device/hot_track_loop.h"
#include "tests/solva_editor/device/device_command_fixture.h"

namespace {

using namespace devtest;

const QString kQuestion =
    "This function is experimental. It will highlight the pressed X/Y coordinate of the "
    "SOLVA.\nDo you want to proceed?";

class Keys : public HotTrackKeys {
 public:
  std::array<int, 384> state{};
  std::vector<int> repainted;
  int KeyState(int index) const override { return state.at(static_cast<std::size_t>(index)); }
  void SetKeyState(int index, int s) override {
    state.at(static_cast<std::size_t>(index)) = s;
    repainted.push_back(index);
  }
};

struct HotTrackTest : DeviceCommandTest {
  Keys keys;
  std::vector<std::string> lines;
  chip::DebugSink previousSink;
  int passes = 0;
  std::function<bool()> stop = [] { return false; };
  // A run that never ends is a failure, not a hang: after kMaxPasses the
  // guard fails the test once and asks the loop to stop.
  static constexpr int kMaxPasses = 50;
  HotTrackHooks hooks{[this](int ms) {
                        EXPECT_EQ(ms, 100);
                        ++passes;
                      },
                      [this] {
                        if (passes < kMaxPasses) return stop();
                        ADD_FAILURE() << "the tracking did not end after " << kMaxPasses << " passes";
                        return true;
                      }};

  void SetUp() override {
    DeviceCommandTest::SetUp();
    previousSink = chip::set_debug_sink([this](const std::string& l) { lines.push_back(l); });
  }
  void TearDown() override {
    chip::set_debug_sink(previousSink);
    DeviceCommandTest::TearDown();
  }
  void Run() {
    prompt.boxAnswers = {IDOK};
    RunHotTrackKeys(nullptr, "0A0B", keys, hooks);
  }
  const Bytes kPin{0, 0, 0, 0, 0, 0, 0x0A, 0x0B};
};

TEST_F(HotTrackTest, APressedKeyIsHighlightedAndEndsTheTracking) {
  Chip().matrixReports = {{}, {35}};
  Run();
  EXPECT_EQ(keys.state[35], 1);
  EXPECT_EQ(keys.repainted, std::vector<int>{35});
  EXPECT_EQ(lines, (std::vector<std::string>{"Start\r\n", "On: 35\r\n", "Ende\r\n"}));
  EXPECT_EQ(Received(), (std::vector<Report>{Request(11, 1, kPin), Request(11, 0, kPin)}));
  ASSERT_EQ(prompt.boxes.size(), 1u);
  EXPECT_EQ(prompt.boxes[0].text, kQuestion);
  EXPECT_EQ(prompt.boxes[0].caption, "Highlight key");
  EXPECT_EQ(prompt.boxes[0].type, MB_OKCANCEL | MB_ICONINFORMATION);
  EXPECT_FALSE(Chip().matrixOn);
}

TEST_F(HotTrackTest, KeysHighlightedBeforeFollowTheReports) {
  keys.state[10] = 1;  // held down since an earlier run: neither changes nor ends the loop
  keys.state[20] = 1;  // let go: loses its highlight
  Chip().matrixReports = {{10}, {10}, {10, 300}};
  Run();
  EXPECT_EQ(keys.state[10], 1);
  EXPECT_EQ(keys.state[20], 0);
  EXPECT_EQ(keys.state[300], 1);
  EXPECT_EQ(lines, (std::vector<std::string>{"Start\r\n", "On: 20\r\n", "On: 300\r\n", "Ende\r\n"}));
}

TEST_F(HotTrackTest, ARequestedStopEndsTheTrackingAndSwitchesTheMatrixOff) {
  stop = [this] { return passes == 3; };
  Run();
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(Received(), (std::vector<Report>{Request(11, 1, kPin), Request(11, 0, kPin)}));
  EXPECT_EQ(lines.back(), "Ende\r\n");
}

TEST_F(HotTrackTest, AChipThatGoesAwayEndsTheTrackingWithAnError) {
  stop = [this] {
    if (passes == 2) counting->unplug();
    return false;
  };
  Run();
  ASSERT_EQ(prompt.boxes.size(), 2u);
  EXPECT_EQ(prompt.boxes[1].caption, "Error");
  EXPECT_EQ(prompt.boxes[1].type, MB_OK | MB_ICONERROR);
  // A chip that went away is sent nothing more.
  EXPECT_EQ(Received(), (std::vector<Report>{Request(11, 1, kPin)}));
}

// Two chips of one pair: the tracked one (the first, records 0 to 5) goes
// while the other stays. That the pair is still present does not keep the
// tracking: the box comes, and the matrix-off goes to neither chip.
TEST_F(HotTrackTest, TheTrackedChipGoingWhileAnotherOfItsPairStaysEndsWithTheBox) {
  AddChip();
  ASSERT_EQ(sim->chipCount(), 2u);
  stop = [this] {
    if (passes == 2) counting->unplug("sim:chip0/");
    return false;
  };
  Run();
  ASSERT_EQ(prompt.boxes.size(), 2u);
  EXPECT_EQ(prompt.boxes[1].caption, "Error");
  EXPECT_EQ(prompt.boxes[1].type, MB_OK | MB_ICONERROR);
  ASSERT_EQ(sim->received().size(), 1u);
  EXPECT_EQ(sim->received()[0].chip, 0u);
  EXPECT_EQ(Received(), (std::vector<Report>{Request(11, 1, kPin)}));
}

TEST_F(HotTrackTest, AReadThatCannotStartWhileTheChipStaysEndsWithMatrixOff) {
  Chip().matrixReports = {{}, {}, {}, {}};  // each pass's read completes, the next one starts anew
  stop = [this] {
    if (passes == 2) counting->failReadStarts();
    return false;
  };
  Run();
  EXPECT_EQ(passes, 2);
  // Only the question: the chip did not go away.
  ASSERT_EQ(prompt.boxes.size(), 1u);
  EXPECT_EQ(prompt.boxes[0].caption, "Highlight key");
  EXPECT_EQ(Received(), (std::vector<Report>{Request(11, 1, kPin), Request(11, 0, kPin)}));
  EXPECT_FALSE(Chip().matrixOn);
}

TEST_F(HotTrackTest, CancelNoChipAndAFailedSwitchOn) {
  prompt.boxAnswers = {IDCANCEL};
  RunHotTrackKeys(nullptr, "", keys, hooks);
  EXPECT_EQ(counting->opened(), 0);

  sim->reset(chipsim::State{});
  prompt.boxes.clear();
  Run();
  EXPECT_EQ(prompt.boxes.back().text, "No USB devices found. Please check your connection.");

  chipsim::State state = chipsim::defaultState();
  state.chips[0].faults = {{chipsim::Fault::Kind::NoWrite, 0, chipsim::Fault::Trigger::Command, 11}};
  sim->reset(state);
  prompt.boxes.clear();
  Run();
  EXPECT_EQ(prompt.boxes.back().text, "Write error Matrix enable!");
  EXPECT_EQ(lines.size(), 0u);
}

}  // namespace
