/*
 * Converts dialog units to pixels with fixed base units, rounding through a 64-bit MulDiv.
 */
#include "platform/ui/dialogs/dialog_units.h"

#include <cstdint>

namespace ui {

int MulDiv(int a, int b, int c) {
  // A zero divisor gives -1 rather than dividing.
  if (c == 0) return -1;
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  const std::int64_t half = (c < 0 ? -c : c) / 2;
  const bool negative = (product < 0) != (c < 0);
  // Adding half before dividing rounds the magnitude: DialogUnitsToPixelsX(5) is 30 + 2 = 32, / 4
  // = 8 (7.5 rounded up); DialogUnitsToPixelsY(3) is 39 + 4 = 43, / 8 = 5.
  const std::int64_t magnitude = ((product < 0 ? -product : product) + half) / (c < 0 ? -c : c);
  return static_cast<int>(negative ? -magnitude : magnitude);
}

int DialogUnitsToPixelsX(int x) { return MulDiv(x, kDialogBaseUnitX, 4); }
int DialogUnitsToPixelsY(int y) { return MulDiv(y, kDialogBaseUnitY, 8); }

CRect MapDialogRect(const CRect& r) {
  return CRect(DialogUnitsToPixelsX(r.left), DialogUnitsToPixelsY(r.top), DialogUnitsToPixelsX(r.right),
               DialogUnitsToPixelsY(r.bottom));
}

}  // namespace ui
