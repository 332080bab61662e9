// Factories of the two HID backends.
#pragma once

#include <memory>
#include <string>

#include "platform/hid/hid_platform.h"

namespace hid {

// Real devices through /dev/hidraw* and sysfs.
std::unique_ptr<Platform> makeHidrawPlatform();

// The simulated chips described by a state file (created with defaults when
// missing); what they receive is written back to it.
std::unique_ptr<Platform> makeSimulatedPlatform(const std::string& stateFile);

}  // namespace hid
