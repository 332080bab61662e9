// Pure translations from what Qt reports of a key to what the editor's key
// handling expects of a key message: the set-1 scan code with the extended flag,
// the virtual-key code, the character codes of WM_CHAR and the packed lParam.
#pragma once

#include <QString>
#include <Qt>
#include <vector>

#include "platform/ui/win32/win_types.h"

namespace ui {

// Flag of the set-1 scan codes that come with an E0 prefix (extended keys).
inline constexpr WORD kExtendedScanFlag = 0x100;

// The set-1 make code of a Linux input-event key code, with kExtendedScanFlag for
// the extended keys; 0 for a key that has none.
WORD Set1ScanCodeFromEvdev(unsigned evdev);

// X11 and Wayland report the input-event key code plus 8 as the native scan code.
WORD Set1ScanCodeFromNative(unsigned nativeScanCode);

// The virtual-key code of a key: from the Qt key where it names the key, from the
// key's position (its scan code) for the digit row and punctuation, 0 when unknown.
UINT VirtualKeyFromKey(int qtKey, Qt::KeyboardModifiers modifiers, WORD set1Scan);

// The WM_CHAR codes a key press produces (none for a key without a character and
// for Alt combinations, which produce system characters instead).
std::vector<UINT> CharCodesFromKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

// True when the key message is a system one (WM_SYSKEYDOWN/UP): the Alt key
// itself, F10, and any key while Alt is down without Ctrl.
bool IsSystemKey(int qtKey, Qt::KeyboardModifiers modifiers);

// lParam of a key message: repeat count 1, the scan code in bits 16-23, the
// extended flag in bit 24, Alt down in bit 29, previous state in bit 30 and the
// transition (released) in bit 31.
LPARAM KeyMessageLParam(WORD set1Scan, bool altDown, bool wasDown, bool released);

}  // namespace ui
