/*
 * Lists interfaces chip by chip: before chip c go the devices whose beforeChip is c, in index
 * order, then that chip's kInterfacesPerChip records. A final pass with c equal to the chip count
 * adds the devices placed there or beyond, so no device is dropped.
 */
#include "platform/hid/simulated/simulated_listing.h"

namespace hid {
namespace {

void addDevicesBefore(const chipsim::State& state, std::size_t chip, std::vector<SimulatedInterface>& out) {
  // last is true only in the final pass. With 2 chips, a device with beforeChip 5 lands after chip
  // 1's records; with no chips, every device is listed.
  const bool last = chip == state.chips.size();
  for (std::size_t d = 0; d < state.devices.size(); ++d) {
    const std::size_t place = state.devices[d].beforeChip;
    if (place == chip || (last && place > chip)) {
      out.push_back({SimulatedInterface::Kind::Device, d, 0, "sim:device" + std::to_string(d)});
    }
  }
}

}  // namespace

std::vector<SimulatedInterface> listSimulatedInterfaces(const chipsim::State& state) {
  std::vector<SimulatedInterface> out;
  out.reserve(state.devices.size() + state.chips.size() * chipsim::kInterfacesPerChip);
  for (std::size_t c = 0; c < state.chips.size(); ++c) {
    addDevicesBefore(state, c, out);
    for (std::size_t r = 0; r < chipsim::kInterfacesPerChip; ++r) {
      out.push_back({SimulatedInterface::Kind::Chip, c, r, "sim:chip" + std::to_string(c) + "/if" + std::to_string(r)});
    }
  }
  addDevicesBefore(state, state.chips.size(), out);
  return out;
}

}  // namespace hid
