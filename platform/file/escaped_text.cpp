/*
 * Copies text byte by byte, writing control bytes, backslashes and chosen extra bytes as \xHH
 * escapes.
 */
#include "platform/file/escaped_text.h"

namespace files {

std::string escapedText(std::string_view text, std::string_view alsoEscaped) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    // Unsigned, so UTF-8 bytes from 0x80 never pass the below-0x20 test where char is signed.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || c == '\\' || alsoEscaped.find(c) != std::string_view::npos) {
      escaped += "\\x";
      escaped += kDigits[byte >> 4];
      escaped += kDigits[byte & 0x0F];
    } else {
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace files
