#include "solva_editor/project/hex_string.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

struct Case {
  const char* text;
  int capacity;
  std::vector<BYTE> bytes;  // what lands in the destination; the rest stays 0xEE
};

TEST(HexStringToBytes, TwoDigitsPerByteWithinTheCapacity) {
  const std::vector<Case> cases = {
      {"", 8, {}},
      {"0a", 8, {0x0A}},
      {"A0ff", 8, {0xA0, 0xFF}},
      {"123", 8, {0x12, 0x03}},          // a last single digit is a byte of its own
      {"12 34", 8, {}},                  // a blank: nothing at all
      {"12\r", 8, {}},                   // a carriage return: nothing at all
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
  EXPECT_EQ(HexStringToBytes(text, buffer.data(), 32), 32);
  EXPECT_EQ(buffer[31], 0x77);
  EXPECT_EQ(buffer[32], 0x00);
}

}  // namespace
