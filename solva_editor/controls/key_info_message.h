// WM_KEYINFO: the editor's own window message, always sent (never posted).
//  - wParam KEYINFO_HOVER: a key button reports that the mouse rests on it;
//    lParam is the key index 16 * Y + X.
//  - wParam KEYINFO_MIRROR: an FN page changed the Default layer; lParam 0 when a
//    code was copied into it, 1 when an entry was cleared.
// The receiver's answer is not used.
#pragma once

#include "platform/ui/win32/win_messages.h"

inline constexpr UINT WM_KEYINFO = WM_APP + 100;
inline constexpr WPARAM KEYINFO_MIRROR = 1;
inline constexpr WPARAM KEYINFO_HOVER = 64;
