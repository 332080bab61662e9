// Key codes: the 16-bit value that tells the chip what one key position does
// in one key layer, how it is stored, read by class and composed.
//
// The high byte selects the class: 0xFFFF is no function; 0x01 media and
// launch functions, 0x02 macro n, 0x03 pointing-device functions, 0x04 LED
// dimming actions; anything else is a plain code in the low byte, with the
// usage of one modifier key (0xE0 to 0xE7) in the high byte or none.
#pragma once

#include <cstdint>

#include "chip/config_image.h"

namespace chip {

inline constexpr std::uint16_t KEYCODE_NONE = 0xFFFF;

// Class bytes (the high byte of a key code).
inline constexpr std::uint8_t KEYCLASS_MEDIA = 0x01;
inline constexpr std::uint8_t KEYCLASS_MACRO = 0x02;
inline constexpr std::uint8_t KEYCLASS_MOUSE = 0x03;
inline constexpr std::uint8_t KEYCLASS_LED = 0x04;

enum class KeyCodeClass { None, Media, Macro, Mouse, Led, Plain };

// Decides the class in this order: 0xFFFF is None; then the high byte equal
// to 0x01, 0x02, 0x03 or 0x04 gives that class; every other value is a plain
// code with an optional modifier (also high bytes such as 0x05 that no
// modifier has; such a code shows as its low byte without a modifier).
KeyCodeClass classify_key_code(std::uint16_t code);

// The plain code of a Plain key code (its low byte widened), the value its
// vocabulary row is searched by.
std::uint16_t key_part(std::uint16_t code);
// The high byte: a modifier usage for a Plain key code, 0x00 for none.
std::uint8_t modifier_part(std::uint16_t code);

// Macro n (0 to MACRO_COUNT - 1) as a key code: 0x0200 | n.
std::uint16_t macro_key_code(int macroNumber);
// The macro number of a Macro key code: its low byte.
int macro_number(std::uint16_t code);

// The code a key choice stores. `rowCode` is the chosen vocabulary row's
// code, `modifier` the chosen modifier's usage (0xE0 to 0xE7) or 0 for
// "None". A plain code takes the modifier as its high byte; media, mouse and
// LED codes never take one; "None" (0xFFFF) stays 0xFFFF whatever the
// modifier.
std::uint16_t compose_key_code(std::uint16_t rowCode, std::uint8_t modifier);

// Layer storage: entry `index` is little-endian at byte offset 2 * index of
// its layer (low byte at the even offset).
std::uint16_t read_key_code(const std::uint8_t* layer, int index);
void write_key_code(std::uint8_t* layer, int index, std::uint16_t code);

}  // namespace chip
