// The order and paths in which the simulated backend lists its interfaces.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/hid/simulated/simulated_platform.h"

namespace {

// The six interface paths of one chip, "sim:chipN/if0" through "sim:chipN/if5", in record order.
std::vector<std::string> chipPaths(int chip) {
  std::vector<std::string> out;
  for (int r = 0; r < 6; ++r) out.push_back("sim:chip" + std::to_string(chip) + "/if" + std::to_string(r));
  return out;
}

// Concatenates the lists in argument order to build an expected listing.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// A device whose only setting is the chip index it is listed before.
chipsim::OtherDevice deviceBefore(std::size_t chip) {
  chipsim::OtherDevice device;
  device.beforeChip = chip;
  return device;
}

// Builds a fresh simulation and backend from the given state on each call, so every listing
// reflects exactly that state.
std::vector<std::string> listed(chipsim::State state) {
  auto platform = hid::makeSimulatedPlatform(std::make_shared<chipsim::Simulation>(std::move(state)));
  return platform->listInterfaces();
}

TEST(SimulatedListing, ChipsInOrderWithSixRecordsEach) {
  chipsim::State state;
  EXPECT_TRUE(listed(state).empty());
  state.chips.resize(3);
  EXPECT_EQ(listed(state), joined({chipPaths(0), chipPaths(1), chipPaths(2)}));
}

// Devices are named by their index in `devices`. Those that name the same chip keep index order,
// as 1 then 4 before chip 0 shows. Indices past the last chip (2 and 9 with two chips) go after
// every chip.
TEST(SimulatedListing, DevicesStandBeforeTheChipTheyName) {
  chipsim::State state;
  state.chips.resize(2);
  state.devices = {deviceBefore(1), deviceBefore(0), deviceBefore(2), deviceBefore(9), deviceBefore(0)};
  EXPECT_EQ(listed(state), joined({{"sim:device1", "sim:device4"},
                                   chipPaths(0),
                                   {"sim:device0"},
                                   chipPaths(1),
                                   {"sim:device2", "sim:device3"}}));
}

// With no chips, every device falls at the end, in index order.
TEST(SimulatedListing, DevicesWithoutChips) {
  chipsim::State state;
  state.devices = {deviceBefore(0), deviceBefore(3)};
  EXPECT_EQ(listed(state), (std::vector<std::string>{"sim:device0", "sim:device1"}));
}

}  // namespace
