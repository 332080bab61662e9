// "Read device data": loads the chip's whole configuration. The run reads into
// a scratch result; only when every step was answered completely with status 0
// is the result handed to `apply` (which changes the editor) before the final
// box. Otherwise the failing step's box is shown and nothing changes.
#pragma once

#include <QString>
#include <functional>

#include "chip/config_commands.h"
#include "chip/config_image.h"
#include "platform/ui/win32/win_types.h"

struct DeviceReadResult {
  chip::ConfigImage image{};
  chip::ConfigResponse options{};  // OptionsBlock at offsets 5 to 29
  chip::ConfigResponse mouse{};    // MouseBlock at offsets 5 to 20
  chip::ConfigResponse info{};     // custom data at offsets 5 to 20
  // The default also for a chip without the setting, or that answers 0xFF.
  int debounceIndex = chip::DEFAULT_DEBOUNCE_INDEX;
};

// True when the result was applied.
bool RunReadDeviceData(HWND owner, const QString& pinText,
                       const std::function<void(const DeviceReadResult&)>& apply);
