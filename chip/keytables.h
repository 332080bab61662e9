// The key vocabulary: the name, scan code, virtual key and key-cap label of
// every defined key code, the modifier names, the eight modifier keys with
// their scan codes and the two sets of FN codes.
//
// The tables are constant and their row order is part of their meaning: the
// selection lists are filled in table order, so a list item's index is its
// row index. Strings are UTF-8; a label holds at most two lines separated by
// one line feed.
#pragma once

#include <cstdint>

namespace chip {

struct KeyTableEntry {
  std::uint16_t code;      // the key code of this row
  const char* name;        // list text, for example "Keyboard a and A"
  std::uint16_t scanCode;  // set-1 scan code, 0x100 added for extended keys; 0 for none
  std::uint16_t virtKey;   // virtual-key code, HID consumer usage for media keys; 0 for none
  const char* label;       // key-cap caption
};

struct KeyNameEntry {
  std::uint16_t code;
  const char* name;
};

inline constexpr int KEY_CODE_TABLE_ROWS = 333;
inline constexpr int MODIFIER_TABLE_ROWS = 8;
inline constexpr int MODIFIER_PRESS_TABLE_ROWS = 8;
inline constexpr int FN1_KEY_TABLE_ROWS = 3;
inline constexpr int FN2_KEY_TABLE_ROWS = 3;

// Row 0 of KeyCodeTable: code 0xFFFF, "None", empty label, no scan code.
inline constexpr int KEY_ROW_NONE = 0;
// Returned by the lookups whose callers must tell a miss from a match.
inline constexpr int NO_ROW = -1;

// Every defined key code in ascending order, row 0 "None" first.
extern const KeyTableEntry KeyCodeTable[KEY_CODE_TABLE_ROWS];
// Codes 0xE0 to 0xE7: the modifier names of the modifier list and key buttons.
extern const KeyNameEntry ModifierTable[MODIFIER_TABLE_ROWS];
// The eight modifier keys 0xE0 to 0xE7 with their scan codes (macro capture).
extern const KeyTableEntry ModifierPressTable[MODIFIER_PRESS_TABLE_ROWS];
// 0xFB "Sticky FN1", 0xFD "Locking FN1", 0xFF "FN1".
extern const KeyNameEntry Fn1KeyTable[FN1_KEY_TABLE_ROWS];
// 0xFA "Sticky FN2", 0xFC "Locking FN2", 0xFE "FN2".
extern const KeyNameEntry Fn2KeyTable[FN2_KEY_TABLE_ROWS];

// Lookup by code: the first KeyCodeTable row whose code equals `code`, or
// NO_ROW. Search the whole value for media, mouse and LED codes and the low
// byte widened to 16 bits for plain codes.
int find_key_by_code(std::uint16_t code);

// The same search for a selection list: KEY_ROW_NONE when no row matches.
int find_key_row_or_none(std::uint16_t code);

// The label of the first row whose code equals `code`; "" when none does.
const char* key_label(std::uint16_t code);

// The value a key message is searched by: bits 16 to 27 of its lParam, that
// is the 8-bit scan code, 0x100 for the extended-key flag and three reserved
// bits the window system leaves 0.
std::uint16_t key_scan_value(std::intptr_t lParam);

// Lookup by scan code: the first KeyCodeTable row whose scanCode equals
// `scanValue`, or KEY_ROW_NONE when none does (so 0 also gives row 0).
int find_key_by_scan_code(std::uint16_t scanValue);

// Modifier lookup: the ModifierTable row whose code equals the high byte of
// a key code, or NO_ROW for any other byte.
int find_modifier(std::uint8_t highByte);

// Modifier set: the ModifierPressTable row whose code equals `keyByte`, or
// NO_ROW when the byte is not one of the eight modifier keys.
int find_modifier_press_by_code(std::uint8_t keyByte);
bool is_modifier_key(std::uint8_t keyByte);

// The ModifierPressTable row whose scanCode equals `scanValue`, or NO_ROW.
int find_modifier_press_by_scan_code(std::uint16_t scanValue);

// FN tests: true when (code & t) == t for at least one code t of the table.
// A bit test, not a comparison: the high byte is not looked at, and every
// code whose low byte is 0xFA to 0xFF passes the FN2 test, the FN1 codes
// included. 0xFFFF passes both; callers exclude it themselves.
bool passes_fn1_test(std::uint16_t code);
bool passes_fn2_test(std::uint16_t code);

// True when `code` equals one of the table's three codes exactly.
bool is_fn1_code(std::uint16_t code);
bool is_fn2_code(std::uint16_t code);

}  // namespace chip
