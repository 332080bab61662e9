/*
 * Converts bytes to hex text and single hex characters to values by passing both to the chip
 * library's helpers. HexText adds only the optional upper-casing.
 */
#include "solva_cli/hex_text.h"

#include <algorithm>

#include "chip/hex_digits.h"
#include "chip/project_file.h"

namespace solva_cli {

std::string HexText(const std::uint8_t* bytes, std::size_t count, HexCase letterCase) {
  std::string text = chip::project_hex(bytes, count);
  if (letterCase == HexCase::Upper) {
    // Only a to f change, so digits and any other character pass through unchanged.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c; });
  }
  return text;
}

int HexDigitValue(char c) { return chip::hex_digit_value(c); }

bool IsAllHex(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return HexDigitValue(c) >= 0; });
}

}  // namespace solva_cli
