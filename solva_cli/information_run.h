// The information run: the chip's custom data, lock state, erase count,
// serial number and revision on the console.
#pragma once

#include "chip/hid_records.h"

namespace solva_cli {

// Sends the information command and prints the five lines. 0 after
// printing, 4 when the command got no answer or one with a nonzero status
// (nothing printed).
int PrintDeviceInfo(chip::HidInterfaceList devices);

// Searches the chip, prints its information, closes every handle. 0, 1 (no
// chip) or 4.
int RunInformation();

}  // namespace solva_cli
