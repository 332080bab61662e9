// The 32-byte macro record in the configuration image: byte 0 is the mode,
// bytes 1 to 31 the slots, read by the mode. Macro n is block 72 + n.
//   Stable       slots 0-30 are key usages
//   Typing       slots 0-30 are key usages, modifier presses 0xE0-0xE7 and
//                modifier releases 0xE8-0xEF
//   Cell         byte 1 is the timeout (100 ms units), slots 1-30 key usages
//   Cell Extend  byte 1 is the timeout, pair g (1 to 15) is modifier mask
//                byte 2g and usage byte 2g + 1, edited through slot g
// An erased record (every byte 0xFF) is turned into 32 zero bytes, an empty
// Stable macro, before it is edited.
#pragma once

#include <cstdint>

#include "chip/config_image.h"

enum MacroMode : std::uint8_t {
  MACRO_STABLE = 0,
  MACRO_TYPING = 1,
  MACRO_CELL = 2,
  MACRO_CELL_EXTEND = 3,
  MACRO_ERASED = 0xFF,
};

inline constexpr int MACRO_MODE_COUNT = 4;
inline constexpr int MACRO_SLOT_COUNT = 31;
inline constexpr int LAST_MACRO_SLOT = MACRO_SLOT_COUNT - 1;
inline constexpr int CELL_EXTEND_PAIR_COUNT = 15;
// Slots 0 (the timeout) to 15 (pair 15) are the slots a Cell Extend macro shows.
inline constexpr int CELL_EXTEND_SLOT_COUNT = CELL_EXTEND_PAIR_COUNT + 1;
inline constexpr int MACRO_MODIFIER_COUNT = 8;
inline constexpr std::uint8_t TYPING_PRESS_FIRST = 0xE0;
inline constexpr std::uint8_t TYPING_RELEASE_BIT = 0x08;

// The record of macro n, or null for a number outside 0 to 175.
std::uint8_t* MacroRecordAt(chip::ConfigImage& image, int macroNumber);

// The record byte of slot s (0 to 30): s + 1.
inline constexpr int SlotByteIndex(int slot) { return slot + 1; }
inline constexpr int TimeoutByteIndex() { return 1; }
// The bytes of Cell Extend pair g (1 to 15).
inline constexpr int PairModifiersByteIndex(int pair) { return 2 * pair; }
inline constexpr int PairUsageByteIndex(int pair) { return 2 * pair + 1; }
inline constexpr bool IsCellExtendPair(int pair) { return pair >= 1 && pair <= CELL_EXTEND_PAIR_COUNT; }

// The byte a key chosen for a slot stores: the low byte of its code; "None"
// (0xFFFF) stores 0x00, the empty slot.
std::uint8_t MacroSlotByte(std::uint16_t keyCode);

// Typing entries of modifier m (0 to 7): press 0xE0 + m, release 0xE8 + m.
inline constexpr std::uint8_t TypingPress(int modifier) {
  return static_cast<std::uint8_t>(TYPING_PRESS_FIRST + modifier);
}
inline constexpr std::uint8_t TypingRelease(int modifier) {
  return static_cast<std::uint8_t>(TypingPress(modifier) | TYPING_RELEASE_BIT);
}
// The modifier m of a Typing press or release entry, or -1 for any other byte.
int TypingModifierOf(std::uint8_t entry);

// All 32 bytes := 0.
void ClearMacroRecord(std::uint8_t* record);
// Every erased record (mode 0xFF) of the image becomes 32 zero bytes.
void ConvertErasedMacros(chip::ConfigImage& image);
