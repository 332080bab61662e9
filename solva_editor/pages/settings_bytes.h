// The byte encodings of the settings that are not key codes, as they travel in
// the chip's options and pointing-device commands and in the project file:
// MouseBlock (16 bytes), LockKeys (one byte, two nibbles), LedOutput (one byte
// per LED output) and DimLedBlock (15 bytes). The pages that show them keep no
// copy: these are the rules by which they turn their controls into bytes and back.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "chip/config_commands.h"
#include "platform/ui/win32/win_types.h"

// --- MouseBlock --------------------------------------------------------------

struct MouseBlock {
  static constexpr int kSize = chip::MOUSE_BLOCK_SIZE;  // 16
  static constexpr int kFunction = 0;                   // MouseFunction
  static constexpr int kOptions = 1;                    // MOUSE_OPT_ bits
  static constexpr int kAxisMin = 2;
  static constexpr int kAxisMax = 3;
  static constexpr int kDeadZoneXY = 4;
  static constexpr int kDeadZoneZ = 5;
  static constexpr int kBallisticsFlags = 6;  // MOUSE_BAL_ bits, 4 to 7 are 0
  static constexpr int kBallisticsTable = 7;  // 8 values
  static constexpr int kTableSize = 8;
  static constexpr int kEnd = 15;  // 0xFF when the editor builds a block
  static constexpr BYTE kEndMark = 0xFF;
};

// MouseFunction, byte 0.
inline constexpr BYTE MOUSE_TRACKBALL = 0;
inline constexpr BYTE MOUSE_JOYSTICK = 1;
inline constexpr BYTE MOUSE_QUADRANT = 2;
inline constexpr BYTE MOUSE_QUADRANT_SLOW = 3;
inline constexpr BYTE MOUSE_OFF = 0xFF;

// Option bits, byte 1.
inline constexpr BYTE MOUSE_OPT_ANALOG_WHEEL = 0x01;
inline constexpr BYTE MOUSE_OPT_OPTICAL_WHEEL = 0x02;
inline constexpr BYTE MOUSE_OPT_AUTO_CENTER = 0x04;
inline constexpr BYTE MOUSE_OPT_AUTO_RANGE = 0x08;
inline constexpr BYTE MOUSE_OPT_REDUCED_RANGE = 0x10;
inline constexpr BYTE MOUSE_OPT_INVERT_X = 0x20;
inline constexpr BYTE MOUSE_OPT_INVERT_Y = 0x40;
inline constexpr BYTE MOUSE_OPT_INVERT_Z = 0x80;

// Ballistics bits, byte 6.
inline constexpr BYTE MOUSE_BAL_X = 0x01;
inline constexpr BYTE MOUSE_BAL_Y = 0x02;
inline constexpr BYTE MOUSE_BAL_Z = 0x04;
inline constexpr BYTE MOUSE_BAL_Z_SLOW = 0x08;

struct MouseFunctionItem {
  const char* text;
  BYTE value;
};
// The function list, in its order on the page (not sorted).
inline constexpr std::array<MouseFunctionItem, 5> kMouseFunctionItems{{
    {"Trackball", MOUSE_TRACKBALL},
    {"Joystick", MOUSE_JOYSTICK},
    {"4 quadrant sensor", MOUSE_QUADRANT},
    {"Off", MOUSE_OFF},
    {"4 quadrant sensor (SLOW)", MOUSE_QUADRANT_SLOW},
}};
inline constexpr int MOUSE_ITEM_OFF = 3;

// The list index that shows a function byte: a value the list does not name
// shows "Off".
int MouseFunctionListIndex(BYTE function);
// The function byte of a list index; none for an index outside the list (no
// selection).
std::optional<BYTE> MouseFunctionOfListIndex(int index);

// "Load defaults" and New: function "Off", no option bit, Axis Min 60, Axis Max
// 185, Dead Zone X/Y 30, Dead Zone Z 10, no ballistics bit, table 3 to 20.
inline constexpr BYTE kMouseDefaultAxisMin = 60;
inline constexpr BYTE kMouseDefaultAxisMax = 185;
inline constexpr BYTE kMouseDefaultDeadZoneXY = 30;
inline constexpr BYTE kMouseDefaultDeadZoneZ = 10;
inline constexpr std::array<BYTE, MouseBlock::kTableSize> kMouseDefaultTable{3, 5, 8, 10, 13, 15, 18, 20};

// --- LockKeys ----------------------------------------------------------------

// One byte: the FN1 lock key in bits 0 to 3, the FN2 lock key in bits 4 to 7.
// Each nibble is the index of the lock-key list's item; 6 to 15 name none.
struct LockKeys {
  BYTE fn1 = 0;  // 0 to 15
  BYTE fn2 = 0;  // 0 to 15

  static constexpr LockKeys FromByte(BYTE value) {
    return LockKeys{static_cast<BYTE>(value & 0x0F), static_cast<BYTE>(value >> 4)};
  }
  constexpr BYTE ToByte() const { return static_cast<BYTE>(((fn2 & 0x0F) << 4) | (fn1 & 0x0F)); }
};

inline constexpr std::array<const char*, 6> kLockKeyItems{"None", "Num", "Caps", "Scroll", "Compose", "Kana"};

// --- LedOutput ---------------------------------------------------------------

inline constexpr int LED_OUTPUT_COUNT = chip::LED_OUTPUT_COUNT;  // "LED 1" to "LED 8"

struct LedOutputItem {
  const char* text;
  BYTE value;  // the byte with no modifier box ticked
};
// The items of every LED output's list, in their order on the page.
inline constexpr std::array<LedOutputItem, 11> kLedOutputItems{{
    {"Constant on", 0x00},
    {"Num Lock", 0x01},
    {"Caps Lock", 0x02},
    {"Scroll Lock", 0x03},
    {"Compose", 0x04},
    {"Kana", 0x05},
    {"FN1", 0x10},
    {"FN2", 0x11},
    {"Locking + X", 0x20},
    {"Sticky + X", 0x30},
    {"Off, LED not used", 0xFF},
}};
inline constexpr int LED_ITEM_LOCKING = 8;
inline constexpr int LED_ITEM_STICKY = 9;
inline constexpr int LED_ITEM_OFF = 10;

// Modifier bits of "Locking + X" and "Sticky + X", one per box in box order.
inline constexpr std::array<BYTE, 4> kLedModifierBits{0x01, 0x02, 0x04, 0x08};  // Ctrl, Shift, Alt, GUI
inline constexpr std::array<const char*, 4> kLedModifierNames{"Ctrl", "Shift", "Alt", "GUI"};

// The item that shows a byte: 0x00-0x05, 0x10 and 0x11 their own, 0x20-0x2F
// "Locking + X", 0x30-0x3F "Sticky + X", every other byte "Off, LED not used".
int LedOutputItemOf(BYTE value);
// True for the items that carry modifier bits.
bool LedItemTakesModifiers(int item);
// The byte of an item (an index outside the list gives 0xFF) with the modifier
// bits ORed in.
BYTE LedOutputByte(int item, BYTE modifiers);

// --- DimLedBlock -------------------------------------------------------------

inline constexpr int DIMLED_ROWS = 5;     // DAC 0, DAC 1, PWM 0, PWM 1, PWM 2
inline constexpr int DIMLED_COLUMNS = 3;  // Init, Step, Flags
inline constexpr int DIMLED_BLOCK_SIZE = chip::DIMLED_BLOCK_SIZE;
static_assert(DIMLED_ROWS * DIMLED_COLUMNS == DIMLED_BLOCK_SIZE);
// Where the options block's parts stand in the answer to the options read.
inline constexpr int OPTIONS_LOCK_KEYS_OFFSET = chip::RESPONSE_DATA + chip::OPTIONS_LOCK_KEYS;  // 5
inline constexpr int OPTIONS_LED_OFFSET = chip::RESPONSE_DATA + chip::OPTIONS_LEDS;             // 7
inline constexpr int OPTIONS_DIMLED_OFFSET = chip::RESPONSE_DATA + chip::OPTIONS_DIMLED;        // 15

// Byte i of the block is the field of row i mod 5 and column i div 5.
constexpr int DimLedByteIndex(int row, int column) { return column * DIMLED_ROWS + row; }

// A field's value as a byte: its low 8 bits ("300" gives 0x2C).
constexpr BYTE LowByte(int value) { return static_cast<BYTE>(value & 0xFF); }
