// Picking the fault a report meets.
#pragma once

#include <cstdint>

#include "chipsim/chip.h"

namespace chipsim {

// The first of the chip's faults that `report` meets, being the
// `reportNumber`th report (from 1) of the configuration interface; nullptr
// when none applies.
const Fault* findFault(const Chip& chip, const std::uint8_t* report, std::uint32_t reportNumber);

}  // namespace chipsim
