/*
 * Decodes hex text pairwise into a buffer of the caller's size and stops at the first bad digit.
 */
#include "solva_cli/string_to_bytes.h"

#include "solva_cli/console_lines.h"
#include "solva_cli/hex_text.h"

namespace solva_cli {

int StringToBytes(const std::string& text, std::uint8_t* out, int n) {
  // Text of up to 2n+1 characters passes this test: with n=2, "abcde" (5/2 = 2) passes, but only
  // its first four digits are read.
  if (static_cast<std::size_t>(n) < text.size() / 2) {
    PrintLine("error StringToBytes");
    return 0;
  }
  if (n <= 0) return 0;
  for (int i = 0; i < n; ++i) {
    const std::size_t at = 2 * static_cast<std::size_t>(i);
    if (at >= text.size()) return 0;
    const int high = HexDigitValue(text[at]);
    if (high < 0) return 0;
    if (at + 1 == text.size()) {
      out[i] = static_cast<std::uint8_t>(high);
      continue;
    }
    const int low = HexDigitValue(text[at + 1]);
    if (low < 0) return 0;
    out[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return n;
}

}  // namespace solva_cli
