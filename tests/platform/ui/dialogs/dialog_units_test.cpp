#include "platform/ui/dialogs/dialog_units.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogUnits, RoundToNearest) {
  EXPECT_EQ(ui::MulDiv(14, 13, 8), 23);    // 22.75
  EXPECT_EQ(ui::MulDiv(127, 13, 8), 206);  // 206.375
  EXPECT_EQ(ui::MulDiv(4, 13, 8), 7);      // 6.5, half away from zero
  EXPECT_EQ(ui::MulDiv(-4, 13, 8), -7);
  EXPECT_EQ(ui::MulDiv(5, 3, 0), -1);
}

TEST(DialogUnits, FixedBaseUnits) {
  // Horizontal: base 6 per 4 units; vertical: base 13 per 8 units.
  EXPECT_EQ(ui::MapDialogRect(CRect(60, 127, 110, 141)), CRect(90, 206, 165, 229));
  EXPECT_EQ(ui::DialogUnitsToPixelsX(225), 338);  // 337.5
  EXPECT_EQ(ui::DialogUnitsToPixelsY(149), 242);  // 242.125
}

}  // namespace
