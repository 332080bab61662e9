/*
 * Builds the default chips and state, and trims the record of received reports, keeping the newest
 * and counting the rest.
 */
#include "chipsim/state.h"

#include <cstddef>

namespace chipsim {

Chip numberedChip(std::size_t index) {
  Chip chip;
  chip.serial = static_cast<std::uint32_t>(index + 1);
  return chip;
}

State defaultState() {
  State state;
  state.chips.push_back(numberedChip(0));
  return state;
}

void dropOldReceived(State& state, std::size_t keep) {
  if (state.received.size() <= keep) return;
  const std::size_t excess = state.received.size() - keep;
  state.received.erase(state.received.begin(), state.received.begin() + static_cast<std::ptrdiff_t>(excess));
  // Saturates at kMaxDroppedCount; testing against the room left avoids computing an oversized
  // sum.
  state.receivedDropped =
      excess > kMaxDroppedCount - state.receivedDropped ? kMaxDroppedCount : state.receivedDropped + excess;
}

}  // namespace chipsim
