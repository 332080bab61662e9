// What a key button of a key page shows for a key code: two caption lines by
// the class of the code, and the caption colour the Default page gives it.
//
//   0xFFFF            nothing; the colour stays as it was
//   0x01xx media      "Media" over the label of the code, dark green
//   0x02xx macro      "Macro" over "#n" (n = low byte), blue
//   0x03xx mouse      "Mouse" over the label of the code, purple
//   0x04xx LED        "LED" over the label of the code, orange
//   0xE0xx to 0xE7xx  the modifier's name over the label of the low byte, black
//   anything else     the label of the low byte alone, black
//
// A label is the first vocabulary row's label whose code equals the value
// searched; empty when no row has it.
#pragma once

#include <QString>
#include <cstdint>

inline constexpr std::uint32_t KEY_TEXT_BLACK = 0xFF000000;
inline constexpr std::uint32_t KEY_TEXT_MEDIA = 0xFF006400;
inline constexpr std::uint32_t KEY_TEXT_MACRO = 0xFF0000C8;
inline constexpr std::uint32_t KEY_TEXT_MOUSE = 0xFF6400C8;
inline constexpr std::uint32_t KEY_TEXT_LED = 0xFFC86400;

struct KeyButtonLabel {
  QString line1;
  QString line2;
  bool setsColour = false;                // false for the empty code: the button keeps its colour
  std::uint32_t colour = KEY_TEXT_BLACK;  // 0xAARRGGBB
};

KeyButtonLabel KeyButtonLabelOf(std::uint16_t code);
