/*
 * Converts between text and numbers. Hex text is checked and packed into bytes, and a leading
 * number is parsed in base 10 or 16 with C-style white space, a sign and an optional 0x prefix.
 * Values are printed as zero-padded upper-case hex. Every hex test goes through the one hex-digit
 * lookup, so IsAllHex, HexStringToBytes and TextToNumber agree on which characters count.
 */
#include "solva_editor/text/number_text.h"

#include <algorithm>
#include <limits>

#include "chip/hex_digits.h"

namespace {

int HexDigitValue(QChar c) { return chip::hex_digit_value(char32_t{c.unicode()}); }

int DigitValue(QChar c, int base) {
  if (base == 16) return HexDigitValue(c);
  return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1;
}

// The white space of the C library's isspace in the "C" locale.
bool IsCSpace(QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

}  // namespace

bool IsAllHex(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return HexDigitValue(c) >= 0; });
}

int HexStringToBytes(const QString& text, BYTE* destination, int capacity) {
  if (text.isEmpty() || !IsAllHex(text)) return 0;
  int count = 0;
  for (qsizetype i = 0; i < text.size() && count < capacity; i += 2) {
    int value = HexDigitValue(text[i]);
    // An odd-length text's last digit stands alone as a byte: "ABC" gives 0xAB, then 0x0C.
    if (i + 1 < text.size()) value = (value << 4) | HexDigitValue(text[i + 1]);
    destination[count++] = static_cast<BYTE>(value);
  }
  return count;
}

std::int32_t TextToNumber(const QString& text, int base) {
  qsizetype i = 0;
  while (i < text.size() && IsCSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  // The prefix is skipped only when a hex digit follows it, so "0x" or "0xg" reads the leading
  // '0', stops at 'x' and gives 0.
  if (base == 16 && i + 2 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X') &&
      HexDigitValue(text[i + 2]) >= 0)
    i += 2;
  // kLimit is 2^31. Capping the magnitude there on every step keeps the int64 from overflowing on
  // long inputs. It also lets a negative result reach exactly INT32_MIN: "-99999999999" gives
  // -2147483648, while "99999999999" is cut to 2147483647 below.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  for (; i < text.size() && DigitValue(text[i], base) >= 0; ++i)
    magnitude = std::min(magnitude * base + DigitValue(text[i], base), kLimit);
  if (negative) return static_cast<std::int32_t>(-magnitude);
  return static_cast<std::int32_t>(std::min<std::int64_t>(magnitude, kLimit - 1));
}

QString UpperHex(unsigned value, int digits) {
  return QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

QString UpperHexBytes(const std::uint8_t* bytes, int count) {
  QString text;
  for (int i = 0; i < count; ++i) text += UpperHex(bytes[i], 2);
  return text;
}
