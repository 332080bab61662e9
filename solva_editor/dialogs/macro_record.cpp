/*
 * Finds macro records in the configuration image, turns chosen key codes and Typing entries into
 * slot bytes and modifier rows, and zeroes erased records so they can be edited as empty Stable
 * macros.
 */
#include "solva_editor/dialogs/macro_record.h"

#include <algorithm>

#include "chip/key_codes.h"
#include "chip/keytables.h"

std::uint8_t* MacroRecordAt(chip::ConfigImage& image, int macroNumber) {
  if (macroNumber < 0 || macroNumber >= chip::MACRO_COUNT) return nullptr;
  return image.data() + chip::MACROS_OFFSET + chip::MACRO_SIZE * macroNumber;
}

std::uint8_t MacroSlotByte(std::uint16_t keyCode) {
  return keyCode == chip::KEYCODE_NONE ? 0x00 : static_cast<std::uint8_t>(keyCode & 0xFF);
}

int TypingModifierOf(std::uint8_t entry) {
  // Clearing the release bit maps a release 0xE8 + m onto its press 0xE0 + m, so both find the
  // same modifier row.
  const int row = chip::find_modifier_press_by_code(entry & static_cast<std::uint8_t>(~TYPING_RELEASE_BIT));
  return row == chip::NO_ROW ? -1 : row;
}

void ClearMacroRecord(std::uint8_t* record) { std::fill(record, record + chip::MACRO_SIZE, std::uint8_t{0}); }

void ConvertErasedMacros(chip::ConfigImage& image) {
  for (int n = 0; n < chip::MACRO_COUNT; ++n) {
    std::uint8_t* record = MacroRecordAt(image, n);
    // Only the mode byte is tested, so a record with 0xFF there is zeroed whatever its other bytes
    // hold.
    if (record[0] == MACRO_ERASED) ClearMacroRecord(record);
  }
}
