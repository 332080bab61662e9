// The HID interfaces a simulation presents, in the order they are listed:
// each other device just before the chip its `beforeChip` names (devices
// with the same place in their own order, those past the last chip at the
// end), then each chip's six interfaces in record order.
//
// Paths: "sim:device<n>" for other device n, "sim:chip<c>/if<r>" for record
// r of chip c.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "chipsim/state.h"

namespace hid {

struct SimulatedInterface {
  enum class Kind { Device, Chip };
  Kind kind = Kind::Device;
  std::size_t index = 0;   // device or chip number
  std::size_t record = 0;  // record of the chip (0..5); 0 for a device
  std::string path;
};

std::vector<SimulatedInterface> listSimulatedInterfaces(const chipsim::State& state);

}  // namespace hid
