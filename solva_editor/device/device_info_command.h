// "Device info": asks the first chip found for its information and its HID
// version number. With no chip, no answer or a refused answer, that case's
// box is shown (owner its parent) and nothing is returned.
#pragma once

#include <cstdint>
#include <optional>

#include "chip/config_commands.h"
#include "chip/settings.h"
#include "platform/ui/win32/win_types.h"

struct DeviceInfoResult {
  chip::ConfigResponse info{};           // the answer to the information command
  std::optional<std::uint16_t> version;  // nullopt when it could not be read
  chip::VendorProductPair pair;          // the pair that found the chip
};

std::optional<DeviceInfoResult> RunDeviceInfo(HWND owner);
