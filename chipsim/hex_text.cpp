/*
 * Converts bytes and numbers to and from the state file's hex and decimal text; output is
 * upper-case, input may be either case, and every parser refuses text of the wrong length or with
 * a stray character.
 */
#include "chipsim/hex_text.h"

namespace chipsim {
namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string hexBytes(const std::uint8_t* data, std::size_t count) {
  std::string text;
  text.reserve(count * 2);
  for (std::size_t i = 0; i < count; ++i) {
    // High nibble first: 0xA7 becomes "A7".
    text += kDigits[data[i] >> 4];
    text += kDigits[data[i] & 0x0F];
  }
  return text;
}

bool parseHexBytes(std::string_view text, std::uint8_t* out, std::size_t count) {
  // No separators are allowed: 3 bytes need exactly 6 digits.
  if (text.size() != count * 2) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const int high = hexValue(text[2 * i]);
    const int low = hexValue(text[2 * i + 1]);
    if (high < 0 || low < 0) return false;
    out[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return true;
}

bool parseHexNumber(std::string_view text, std::size_t maxDigits, std::uint32_t& out) {
  // The prefix is stripped only when digits follow it, so "0x" alone fails on the 'x'.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.remove_prefix(2);
  if (text.empty() || text.size() > maxDigits) return false;
  std::uint32_t value = 0;
  for (char c : text) {
    const int digit = hexValue(c);
    if (digit < 0) return false;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  out = value;
  return true;
}

std::string hexNumber(std::uint32_t value, std::size_t digits) {
  std::string text(digits, '0');
  // Fills from the last digit leftwards; hexNumber(0x1A, 4) gives "001A".
  for (std::size_t i = digits; i-- > 0; value >>= 4) text[i] = kDigits[value & 0x0F];
  return text;
}

bool parseDecimal(std::string_view text, std::uint32_t max, std::uint32_t& out) {
  // Ten digits fit in 64 bits, so the range test below sees the whole value without overflow.
  if (text.empty() || text.size() > 10) return false;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (value > max) return false;
  out = static_cast<std::uint32_t>(value);
  return true;
}

}  // namespace chipsim
