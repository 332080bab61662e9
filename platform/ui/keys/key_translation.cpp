#include "platform/ui/keys/key_translation.h"

#include <array>
#include <utility>

#include "platform/ui/win32/win_messages.h"

namespace ui {
namespace {

constexpr WORD E0(WORD code) { return static_cast<WORD>(code | kExtendedScanFlag); }

// Input-event key codes from 89 up whose set-1 code differs from the key code.
// (Codes 1 to 88 are the set-1 make codes themselves, except Num Lock, which the
// key messages report as an extended key.)
constexpr std::array<std::pair<unsigned, WORD>, 56> kHighKeys{{
    {89, 0x73},       // Ro
    {92, 0x79},       // Henkan
    {93, 0x70},       // Katakana/Hiragana
    {94, 0x7B},       // Muhenkan
    {96, E0(0x1C)},   // keypad Enter
    {97, E0(0x1D)},   // right Ctrl
    {98, E0(0x35)},   // keypad /
    {99, E0(0x37)},   // Print Screen / SysRq
    {100, E0(0x38)},  // right Alt
    {102, E0(0x47)},  // Home
    {103, E0(0x48)},  // Up
    {104, E0(0x49)},  // Page Up
    {105, E0(0x4B)},  // Left
    {106, E0(0x4D)},  // Right
    {107, E0(0x4F)},  // End
    {108, E0(0x50)},  // Down
    {109, E0(0x51)},  // Page Down
    {110, E0(0x52)},  // Insert
    {111, E0(0x53)},  // Delete
    {113, E0(0x20)},  // Mute
    {114, E0(0x2E)},  // Volume Down
    {115, E0(0x30)},  // Volume Up
    {116, E0(0x5E)},  // Power
    {117, 0x59},      // keypad =
    {119, 0x45},      // Pause (reported without the extended flag)
    {121, 0x7E},      // keypad , (Brazilian)
    {124, 0x7D},      // Yen
    {125, E0(0x5B)},  // left Windows
    {126, E0(0x5C)},  // right Windows
    {127, E0(0x5D)},  // Menu (application)
    {128, E0(0x68)},  // browser Stop
    {140, E0(0x21)},  // Calculator
    {142, E0(0x5F)},  // Sleep
    {143, E0(0x63)},  // Wake
    {155, E0(0x6C)},  // Mail
    {156, E0(0x66)},  // browser Favorites
    {157, E0(0x6B)},  // My Computer
    {158, E0(0x6A)},  // browser Back
    {159, E0(0x69)},  // browser Forward
    {163, E0(0x19)},  // Next Track
    {164, E0(0x22)},  // Play/Pause
    {165, E0(0x10)},  // Previous Track
    {166, E0(0x24)},  // Stop
    {172, E0(0x32)},  // browser Home
    {173, E0(0x67)},  // browser Refresh
    {183, 0x64},      // F13
    {184, 0x65},      // F14
    {185, 0x66},      // F15
    {186, 0x67},      // F16
    {187, 0x68},      // F17
    {188, 0x69},      // F18
    {189, 0x6A},      // F19
    {190, 0x6B},      // F20
    {191, 0x6C},      // F21
    {192, 0x6D},      // F22
    {193, 0x6E},      // F23
}};

constexpr unsigned kEvdevF24 = 194;
constexpr unsigned kEvdevNumLock = 69;
constexpr unsigned kEvdevLastDirect = 88;  // F12
constexpr unsigned kEvdevUnused84 = 84;
constexpr unsigned kEvdevZenkaku = 85;
constexpr unsigned kEvdevSearch = 217;
constexpr unsigned kEvdevMedia = 226;

// Virtual keys of the keys that keep their place whatever the character on them.
UINT VirtualKeyFromPosition(WORD scan) {
  switch (scan) {
    case 0x02:
    case 0x03:
    case 0x04:
    case 0x05:
    case 0x06:
    case 0x07:
    case 0x08:
    case 0x09:
    case 0x0A: return '1' + (scan - 0x02);
    case 0x0B: return '0';
    case 0x0C: return VK_OEM_MINUS;
    case 0x0D: return VK_OEM_PLUS;
    case 0x1A: return VK_OEM_4;
    case 0x1B: return VK_OEM_6;
    case 0x27: return VK_OEM_1;
    case 0x28: return VK_OEM_7;
    case 0x29: return VK_OEM_3;
    case 0x2B: return VK_OEM_5;
    case 0x33: return VK_OEM_COMMA;
    case 0x34: return VK_OEM_PERIOD;
    case 0x35: return VK_OEM_2;
    case 0x56: return VK_OEM_102;
    case E0(0x5B): return VK_LWIN;
    case E0(0x5C): return VK_LWIN + 1;
    default: return 0;
  }
}

UINT KeypadVirtualKey(int qtKey) {
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return VK_NUMPAD0 + (qtKey - Qt::Key_0);
  switch (qtKey) {
    case Qt::Key_Asterisk: return VK_MULTIPLY;
    case Qt::Key_Plus: return VK_ADD;
    case Qt::Key_Minus: return VK_SUBTRACT;
    case Qt::Key_Period:
    case Qt::Key_Comma: return VK_DECIMAL;
    case Qt::Key_Slash: return VK_DIVIDE;
    default: return 0;
  }
}

UINT NamedVirtualKey(int qtKey) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return VK_F1 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Print:
    case Qt::Key_SysReq: return VK_SNAPSHOT;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Meta:
    case Qt::Key_Super_L: return VK_LWIN;
    case Qt::Key_Super_R: return VK_LWIN + 1;
    case Qt::Key_Menu: return VK_APPS;
    case Qt::Key_NumLock: return VK_NUMLOCK;
    case Qt::Key_ScrollLock: return VK_SCROLL;
    default: return 0;
  }
}

// Ctrl with a letter or one of [ \ ] gives the control character of that key.
UINT ControlCharacter(int qtKey) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 1 + (qtKey - Qt::Key_A);
  switch (qtKey) {
    case Qt::Key_BracketLeft: return 27;
    case Qt::Key_Backslash: return 28;
    case Qt::Key_BracketRight: return 29;
    case Qt::Key_Backspace: return 127;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 10;
    case Qt::Key_Space: return 32;
    default: return 0;
  }
}

}  // namespace

WORD Set1ScanCodeFromEvdev(unsigned evdev) {
  if (evdev == kEvdevNumLock) return E0(0x45);
  if (evdev >= 1 && evdev <= kEvdevLastDirect && evdev != kEvdevUnused84 && evdev != kEvdevZenkaku)
    return static_cast<WORD>(evdev);
  if (evdev == kEvdevF24) return 0x76;
  if (evdev == kEvdevSearch) return E0(0x65);
  if (evdev == kEvdevMedia) return E0(0x6D);
  for (const auto& [code, scan] : kHighKeys)
    if (code == evdev) return scan;
  return 0;
}

WORD Set1ScanCodeFromNative(unsigned nativeScanCode) {
  constexpr unsigned kXkbOffset = 8;
  return nativeScanCode > kXkbOffset ? Set1ScanCodeFromEvdev(nativeScanCode - kXkbOffset) : 0;
}

UINT VirtualKeyFromKey(int qtKey, Qt::KeyboardModifiers modifiers, WORD set1Scan) {
  if (modifiers & Qt::KeypadModifier) {
    if (UINT vk = KeypadVirtualKey(qtKey)) return vk;
  }
  if (set1Scan == E0(0x5C)) return VK_LWIN + 1;
  if (UINT vk = NamedVirtualKey(qtKey)) return vk;
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
  return VirtualKeyFromPosition(set1Scan);
}

std::vector<UINT> CharCodesFromKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
  const bool ctrl = modifiers & Qt::ControlModifier;
  const bool alt = modifiers & Qt::AltModifier;
  if (alt && !ctrl) return {};
  if (ctrl && !alt) {
    if (UINT c = ControlCharacter(qtKey)) return {c};
    return {};
  }
  switch (qtKey) {
    case Qt::Key_Backspace: return {8};
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return {9};
    case Qt::Key_Return:
    case Qt::Key_Enter: return {13};
    case Qt::Key_Escape: return {27};
    default: break;
  }
  std::vector<UINT> codes;
  for (QChar ch : text) {
    const UINT c = ch.unicode();
    if (c >= 0x20 && c != 0x7F) codes.push_back(c);
  }
  return codes;
}

bool IsSystemKey(int qtKey, Qt::KeyboardModifiers modifiers) {
  if (qtKey == Qt::Key_Alt || qtKey == Qt::Key_F10) return true;
  return (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier);
}

LPARAM KeyMessageLParam(WORD set1Scan, bool altDown, bool wasDown, bool released) {
  LPARAM l = 1;
  l |= static_cast<LPARAM>(set1Scan & 0xFF) << 16;
  if (set1Scan & kExtendedScanFlag) l |= KF_EXTENDED_BIT;
  if (altDown) l |= KF_ALTDOWN_BIT;
  if (wasDown) l |= KF_REPEAT_BIT;
  if (released) l |= KF_UP_BIT;
  return l;
}

}  // namespace ui
