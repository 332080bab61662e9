// The values of the editor that a project file holds, as plain data: what the
// view gathers from its fields and pages before a save, and what it hands back
// to them after an open.
#pragma once

#include <QString>
#include <array>

#include "chip/config_image.h"
#include "chip/project_file.h"
#include "platform/ui/win32/win_types.h"

struct ProjectValues {
  QString newPinText;      // the PIN page's "New PIN:" text (an open also gives it to "PIN:")
  QString customDataText;  // the custom-data field's text
  BYTE lockKeys = 0;       // FN2 lock key in the high nibble, FN1 in the low one
  std::array<BYTE, chip::PROJECT_MOUSE_SIZE> mouse{};
  std::array<BYTE, chip::PROJECT_DIMLED_SIZE> dimLed{};
  std::array<BYTE, chip::PROJECT_LED_OUTPUT_COUNT> ledOutputs{};
  BYTE lockModeIndex = 0;  // "Lock mode:" index; 0xFF names no item
  chip::ConfigImage image{};
  BYTE debounceIndex = 0;  // "Debounce time:" index (ms - 1); 0xFF names no item
};
