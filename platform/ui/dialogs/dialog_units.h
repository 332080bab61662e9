// Dialog units to pixels. The base units are fixed (those of the 8-point dialog
// font at 96 dots per inch), so the dialogs' layout numbers give the same pixels
// whatever font the system substitutes.
#pragma once

#include "platform/ui/win32/win_types.h"

namespace ui {

inline constexpr int kDialogBaseUnitX = 6;
inline constexpr int kDialogBaseUnitY = 13;

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c);

int DialogUnitsToPixelsX(int x);
int DialogUnitsToPixelsY(int y);
// MapDialogRect: each edge converted on its own axis.
CRect MapDialogRect(const CRect& dialogUnits);

}  // namespace ui
