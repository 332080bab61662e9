#include "chipsim/state.h"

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

}  // namespace chipsim
