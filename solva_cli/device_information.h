// The information command as solva_cli uses it, for the information run and
// for the device tag of the log records.
#pragma once

#include <array>
#include <cstdint>

#include "chip/config_commands.h"
#include "chip/hid_records.h"

namespace solva_cli {

// Sends the information command into a cleared response. True only when an
// answer came and its status is 0: an answer that reports a failure holds no
// information, just as a missing one.
bool ReadDeviceInformation(chip::HidInterfaceList devices, chip::ConfigResponse& response);

}  // namespace solva_cli
