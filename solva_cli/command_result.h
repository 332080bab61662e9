// How solva_cli judges the answer of a command it sent.
#pragma once

#include <cstdint>

#include "chip/config_commands.h"

namespace solva_cli {

// An answer was read and the chip reported success.
inline bool CommandSucceeded(int result, std::uint8_t status) { return result > 0 && status == chip::CHIP_OK; }

// The erase counts as done only with a complete answer and status 0.
inline bool EraseSucceeded(int result, std::uint8_t status) {
  return result == chip::CONFIG_REPORT_SIZE && status == chip::CHIP_OK;
}

}  // namespace solva_cli
