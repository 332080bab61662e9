// ASCII hex digits, whatever the locale: the one digit rule every hex field,
// project line and setting of the system uses.
#pragma once

namespace chip {

// The value of 0-9, a-f, A-F; -1 for every other character (a byte above
// 127 included, as a char of either signedness or a UTF-16 unit).
constexpr int hex_digit_value(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a' + 10);
  if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A' + 10);
  return -1;
}

constexpr int hex_digit_value(char c) {
  return hex_digit_value(static_cast<char32_t>(static_cast<unsigned char>(c)));
}

}  // namespace chip
