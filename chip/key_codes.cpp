/*
 * Packs, unpacks and classifies the 16-bit key codes: classify_key_code tests the high byte,
 * compose_key_code adds a modifier only to plain codes, and read_key_code and write_key_code move
 * one code to and from a layer's bytes.
 */
#include "chip/key_codes.h"

namespace chip {

KeyCodeClass classify_key_code(std::uint16_t code) {
  if (code == KEYCODE_NONE) return KeyCodeClass::None;
  // The class is in the high byte. For example, 0x0205 shifts to 0x02 and is a Macro, while 0xE104
  // shifts to 0xE1 and is Plain.
  switch (code >> 8) {
    case KEYCLASS_MEDIA:
      return KeyCodeClass::Media;
    case KEYCLASS_MACRO:
      return KeyCodeClass::Macro;
    case KEYCLASS_MOUSE:
      return KeyCodeClass::Mouse;
    case KEYCLASS_LED:
      return KeyCodeClass::Led;
    default:
      return KeyCodeClass::Plain;
  }
}

std::uint16_t key_part(std::uint16_t code) { return code & 0x00FF; }

std::uint8_t modifier_part(std::uint16_t code) { return static_cast<std::uint8_t>(code >> 8); }

std::uint16_t macro_key_code(int macroNumber) {
  return static_cast<std::uint16_t>(KEYCLASS_MACRO << 8 | (macroNumber & 0xFF));
}

int macro_number(std::uint16_t code) { return code & 0x00FF; }

std::uint16_t compose_key_code(std::uint16_t rowCode, std::uint8_t modifier) {
  if (classify_key_code(rowCode) != KeyCodeClass::Plain) return rowCode;
  return static_cast<std::uint16_t>(modifier << 8 | rowCode);
}

std::uint16_t read_key_code(const std::uint8_t* layer, int index) {
  // For example, bytes 0x04 and 0xE1 at offsets 2 and 3 read as entry 1 = 0xE104.
  return static_cast<std::uint16_t>(layer[2 * index] | layer[2 * index + 1] << 8);
}

void write_key_code(std::uint8_t* layer, int index, std::uint16_t code) {
  layer[2 * index] = static_cast<std::uint8_t>(code & 0xFF);
  layer[2 * index + 1] = static_cast<std::uint8_t>(code >> 8);
}

}  // namespace chip
