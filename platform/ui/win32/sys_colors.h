// The system's colours by index, as the desktop's palette gives them.
#pragma once

#include "platform/ui/win32/win_types.h"

inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_3DFACE = COLOR_BTNFACE;
inline constexpr int COLOR_BTNTEXT = 18;

// The colour as 0x00BBGGRR; 0 for an index it does not know.
COLORREF GetSysColor(int index);
