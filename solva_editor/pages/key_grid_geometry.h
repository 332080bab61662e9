// The pixel layout of a key page's grid, in the page's client coordinates:
// 60 x 60 key buttons 5 pixels apart, the first at (45, 45); column labels
// 25 pixels high above and below the grid; row labels 25 pixels wide left of it.
#pragma once

#include "platform/ui/win32/win_types.h"

namespace keygrid {

inline constexpr int kPitch = 65;  // button size plus gap
inline constexpr int kKeySize = 60;
inline constexpr int kOrigin = 45;       // left and top edge of key (0, 0)
inline constexpr int kLabelMargin = 15;  // left edge of the row labels, top edge of the top labels
inline constexpr int kLabelDepth = 25;   // height of the column labels, width of the row labels

// Right edge of the last column, bottom edge of the last row.
inline constexpr int kRightEdge = kOrigin - 5 + kPitch * 16;        // 1080
inline constexpr int kRowsBottom = kOrigin - 5 + kPitch * 24;       // 1600
inline constexpr int kBottomLabelsTop = kRowsBottom + 5;            // 1605
inline constexpr int kBottomEdge = kBottomLabelsTop + kLabelDepth;  // 1630

constexpr CRect KeyRect(int x, int y) {
  return CRect(kOrigin + kPitch * x, kOrigin + kPitch * y, kOrigin + kPitch * x + kKeySize,
               kOrigin + kPitch * y + kKeySize);
}
constexpr CRect TopLabelRect(int x) {
  return CRect(kOrigin + kPitch * x, kLabelMargin, kOrigin + kPitch * x + kKeySize, kLabelMargin + kLabelDepth);
}
constexpr CRect BottomLabelRect(int x) {
  return CRect(kOrigin + kPitch * x, kBottomLabelsTop, kOrigin + kPitch * x + kKeySize, kBottomEdge);
}
constexpr CRect RowLabelRect(int y) {
  return CRect(kLabelMargin, kOrigin + kPitch * y, kLabelMargin + kLabelDepth, kOrigin + kPitch * y + kKeySize);
}

}  // namespace keygrid
