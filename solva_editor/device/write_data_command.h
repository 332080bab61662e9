// "Write data": programs the whole configuration shown in the editor into the
// chip. The view gathers its fields and pages into a WriteDataInput; the run
// asks its questions, sends its commands and shows its boxes through the prompt.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "chip/config_commands.h"
#include "chip/config_image.h"
#include "platform/ui/win32/win_types.h"

struct WriteDataInput {
  const chip::ConfigImage* image = nullptr;
  QString pinText;         // the view's "PIN:" field: the erase's PIN
  QString newPinText;      // the PIN page's "New PIN:" field
  QString customDataText;  // the custom-data page's field
  std::uint8_t lockKeys = 0;
  std::array<std::uint8_t, chip::LED_OUTPUT_COUNT> leds{};
  std::array<std::uint8_t, chip::DIMLED_BLOCK_SIZE> dimLed{};
  // All zeros, then the pointing-device page's block in its first 16 bytes.
  std::array<std::uint8_t, chip::CONFIG_REPORT_SIZE> mouseBuffer{};
  int lockModeIndex = 0;  // 1 = "Lock"
  int debounceIndex = 0;  // milliseconds - 1
};

// The field labels the checks name.
inline constexpr const char* kPinFieldName = "PIN:";
inline constexpr const char* kNewPinFieldName = "New PIN:";
inline constexpr const char* kCustomDataFieldName = "Custom data";

void RunWriteData(HWND owner, const WriteDataInput& input);
