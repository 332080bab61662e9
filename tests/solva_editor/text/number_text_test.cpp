/*
 * Tests the number and hex text helpers. TextToNumber is compared with std::strtol on the same
 * Latin-1 text, clamped to 32 bits, in bases 10 and 16. Hex output from UpperHexBytes is read back
 * by HexStringToBytes. The digit lists are compared with the C character classes for every 7-bit
 * code. Further cases show that characters beyond ASCII are never digits or white space.
 */
#include "solva_editor/text/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace {

struct Case {
  const char* text;
  int capacity;
  std::vector<BYTE> bytes;  // what lands in the destination; the rest stays 0xEE
};

// HexStringToBytes takes two digits per byte, stops at the capacity and returns the count. Any
// non-hex character makes it write nothing and return 0, even after a valid "12".
TEST(HexStringToBytes, TwoDigitsPerByteWithinTheCapacity) {
  const std::vector<Case> cases = {
      {"", 8, {}},
      {"0a", 8, {0x0A}},
      {"A0ff", 8, {0xA0, 0xFF}},
      {"123", 8, {0x12, 0x03}},  // a last single digit is a byte of its own
      {"12 34", 8, {}},          // a blank: nothing at all
      {"12\r", 8, {}},           // a carriage return: nothing at all
      {"1g", 8, {}},
      {"0102030405", 3, {0x01, 0x02, 0x03}},  // never beyond the capacity
      {"ab", 0, {}},
  };
  for (const Case& c : cases) {
    std::array<BYTE, 10> buffer;
    buffer.fill(0xEE);
    const int count = HexStringToBytes(QString::fromLatin1(c.text), buffer.data(), c.capacity);
    EXPECT_EQ(count, static_cast<int>(c.bytes.size())) << c.text;
    for (std::size_t i = 0; i < buffer.size(); ++i)
      EXPECT_EQ(buffer[i], i < c.bytes.size() ? c.bytes[i] : 0xEE) << c.text << " byte " << i;
  }
}

TEST(HexStringToBytes, SixtyFiveDigitsFillThirtyTwoBytes) {
  std::array<BYTE, 33> buffer{};
  const QString text = QString(64, u'7') + QStringLiteral("9");
  // 64 digits fill the 32-byte capacity. The 65th digit would be a 33rd byte and is not written,
  // so buffer[32] stays 0.
  EXPECT_EQ(HexStringToBytes(text, buffer.data(), 32), 32);
  EXPECT_EQ(buffer[31], 0x77);
  EXPECT_EQ(buffer[32], 0x00);
}

TEST(IsAllHex, AsciiHexDigitsOnly) {
  EXPECT_TRUE(IsAllHex(QString()));
  EXPECT_TRUE(IsAllHex(QStringLiteral("0123456789abcdefABCDEF")));
  EXPECT_FALSE(IsAllHex(QStringLiteral("g")));
  EXPECT_FALSE(IsAllHex(QStringLiteral("12 ")));
  // The full-width letter U+FF21 is not an ASCII hex digit.
  EXPECT_FALSE(IsAllHex(QString::fromUtf16(u"\uFF21")));
}

// The C library's strtol on the same text, clamped to the 32-bit range: what
// TextToNumber must give.
std::int32_t StrtolClamped(const QString& text, int base) {
  const QByteArray latin = text.toLatin1();
  errno = 0;
  const long value = std::strtol(latin.constData(), nullptr, base);
  // long may be wider than 32 bits, so the result is clamped; for example, "80000000" in base 16
  // is 2147483648 and becomes 2147483647.
  return static_cast<std::int32_t>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}

TEST(TextToNumber, ReadsAsStrtolDoesClampedTo32Bits) {
  const char* const texts[] = {
      "",
      "   ",
      "0",
      "42",
      "  \t\n\v\f\r17x",
      "+5",
      "-5",
      "- 5",
      "+-5",
      "0x1F",
      "0X1f",
      "0x",
      "0xg",
      "-0x10",
      "ff",
      "FFz",
      "12 34",
      "7fffffff",
      "80000000",
      "-80000000",
      "-80000001",
      "123456789abc",
      "2147483647",
      "2147483648",
      "-2147483648",
      "-2147483649",
      "99999999999999999999",
      "0009",
      "x12",
  };
  // Each text is read in both bases. For example, "ff" reads 0 in base 10 and 255 in base 16, and
  // "0x1F" reads 31 in base 16 but 0 in base 10.
  for (const char* text : texts)
    for (int base : {10, 16})
      EXPECT_EQ(TextToNumber(QString::fromLatin1(text), base), StrtolClamped(QString::fromLatin1(text), base))
          << "\"" << text << "\" in base " << base;
}

TEST(TextToNumber, DigitsBeyondAsciiEndTheNumber) {
  // A full-width digit is no digit of either base.
  EXPECT_EQ(TextToNumber(QString::fromUtf16(u"12\uFF13"), 10), 12);
  EXPECT_EQ(TextToNumber(QString::fromUtf16(u"a\uFF21"), 16), 10);
  // Nor is a no-break space white space.
  EXPECT_EQ(TextToNumber(QString::fromUtf16(u"\u00A05"), 10), 0);
}

TEST(UpperHex, UpperCaseDigitsPaddedToTheWidth) {
  // The width is a minimum number of digits, with zeros added on the left.
  EXPECT_EQ(UpperHex(0, 2), QStringLiteral("00"));
  EXPECT_EQ(UpperHex(0x0A, 2), QStringLiteral("0A"));
  EXPECT_EQ(UpperHex(0xBEEF, 4), QStringLiteral("BEEF"));
  EXPECT_EQ(UpperHex(0x1C, 4), QStringLiteral("001C"));
  EXPECT_EQ(UpperHex(0x12345, 4), QStringLiteral("12345"));  // never cut short
}

TEST(UpperHexBytes, TwoDigitsPerByteInOrder) {
  const std::uint8_t bytes[] = {0x00, 0x0F, 0xA0, 0xFF, 0x3C};
  EXPECT_EQ(UpperHexBytes(bytes, 5), QStringLiteral("000FA0FF3C"));
  EXPECT_EQ(UpperHexBytes(bytes, 0), QString());
  // What HexStringToBytes reads back from it.
  std::array<BYTE, 5> back{};
  // 10 digits at capacity 5 give back the 5 original bytes.
  EXPECT_EQ(HexStringToBytes(UpperHexBytes(bytes, 5), back.data(), 5), 5);
  EXPECT_TRUE(std::equal(back.begin(), back.end(), bytes));
}

TEST(DigitLists, ExactlyTheDigitsOfEachBase) {
  // Every code below 128 is in a list exactly when isxdigit or isdigit accepts it.
  for (int c = 0; c < 128; ++c) {
    const QChar ch(static_cast<char16_t>(c));
    EXPECT_EQ(kHexDigitChars.contains(ch), std::isxdigit(c) != 0) << c;
    EXPECT_EQ(kDecimalDigitChars.contains(ch), std::isdigit(c) != 0) << c;
  }
  // 22 is 10 digits plus 6 lower-case and 6 upper-case letters, so the list has no duplicates and
  // nothing above 127.
  EXPECT_EQ(kHexDigitChars.size(), 22);
  EXPECT_EQ(kDecimalDigitChars.size(), 10);
}

}  // namespace
