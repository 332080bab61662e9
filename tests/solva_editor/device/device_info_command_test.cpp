// The device-information query against the simulated chip: what it hands to
// the dialog, and that a failure shows its box and hands nothing.
#include <gtest/gtest.h>

#include "solva_editor/device/device_info_command.h"
#include "tests/solva_editor/device/device_command_fixture.h"

namespace {

using namespace devtest;

using DeviceInfoCommandTest = DeviceCommandTest;

TEST_F(DeviceInfoCommandTest, HandsOnTheAnswerTheVersionAndThePair) {
  Chip().customData.fill(0x5A);
  Chip().versionNumber = 0x1026;
  Chip().productId = chipsim::kPairBProduct;
  // Reloads the simulation from its own edited state, so the chip's answer carries the custom
  // data, version and product set above.
  sim->reset(sim->state());
  const std::optional<DeviceInfoResult> read = RunDeviceInfo(nullptr);
  ASSERT_TRUE(read);
  EXPECT_TRUE(prompt.boxes.empty());
  // The answer: status 0 at byte 2, the 16 custom-data bytes from byte 5 on.
  EXPECT_EQ(read->info[2], 0);
  for (int i = 5; i < 5 + 16; ++i) EXPECT_EQ(read->info[i], 0x5A) << "byte " << i;
  EXPECT_EQ(read->version, std::optional<std::uint16_t>(0x1026));
  EXPECT_EQ(read->pair.vendorId, 0x1209);
  EXPECT_EQ(read->pair.productId, 0x0002);
  // One report, with command 0, is all the query sends to the chip.
  EXPECT_EQ(Commands(), Bytes{0});
}

TEST_F(DeviceInfoCommandTest, AFailureShowsItsBoxAndHandsNothing) {
  chipsim::State silent = chipsim::defaultState();
  silent.chips[0].faults = {{chipsim::Fault::Kind::NoAnswer, 0, chipsim::Fault::Trigger::Command, 0}};
  chipsim::State refused = chipsim::defaultState();
  refused.chips[0].faults = {{chipsim::Fault::Kind::Status, 7, chipsim::Fault::Trigger::Command, 0}};
  // No chip at all, a chip that does not answer command 0 (the fault's last field is the command
  // it meets), and one that answers it with status 7; each ends in exactly one box and no result.
  const std::pair<chipsim::State, QString> cases[] = {
      {chipsim::State{}, "No Solvane found on USB. Please check your device."},
      {silent, "Fatal error during Read/Write device."},
      {refused, "The chip answered with the unknown status 7 (0x07)."},
  };
  for (const auto& [state, text] : cases) {
    SCOPED_TRACE(text.toStdString());
    sim->reset(state);
    // Cleared each round, so the count below holds only this case's box.
    prompt.boxes.clear();
    EXPECT_FALSE(RunDeviceInfo(nullptr));
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_EQ(prompt.boxes[0].text, text);
  }
}

}  // namespace
