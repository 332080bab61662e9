/*
 * Converts hex text to bytes, checking the whole text before writing any byte.
 */
#include "solva_editor/project/hex_string.h"

#include "chip/hex_digits.h"
#include "solva_editor/controls/hex_edit.h"

int HexStringToBytes(const QString& text, BYTE* destination, int capacity) {
  if (text.isEmpty() || !IsAllHex(text)) return 0;
  int count = 0;
  for (qsizetype i = 0; i < text.size() && count < capacity; i += 2) {
    int value = chip::hex_digit_value(char32_t{text[i].unicode()});
    // A lone last digit is a byte of its own: "ABC" gives 0xAB, 0x0C.
    if (i + 1 < text.size()) value = (value << 4) | chip::hex_digit_value(char32_t{text[i + 1].unicode()});
    destination[count++] = static_cast<BYTE>(value);
  }
  return count;
}
