// Failed expectations print a scoped enum of the project as its type and
// number, not as bytes, and a parameter struct's fields readably.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/file/bounded_read.h"

namespace {

TEST(Printers, AScopedEnumPrintsAsItsTypeAndNumber) {
  EXPECT_EQ(::testing::PrintToString(files::ReadOutcome{}), "files::ReadOutcome(0)");
}

template <class T>
std::string printed(const T& value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// A parameter's text prints on one line, every character it holds told.
TEST(Printers, ATextPrintsQuotedWithItsControlCharactersEscaped) {
  EXPECT_EQ(printed(testsupport::Quoted("plain text")), "\"plain text\"");
  EXPECT_EQ(printed(testsupport::Quoted(std::string("a\"b\\c"))), R"("a\"b\\c")");
  EXPECT_EQ(printed(testsupport::Quoted("line\nnext\r\ttab")), R"("line\nnext\r\ttab")");
  EXPECT_EQ(printed(testsupport::Quoted(std::string("\x1b[0m\x7f\xc3\xa4\0", 8))), R"("\x1B[0m\x7F\xC3\xA4\x00")");
  EXPECT_EQ(printed(testsupport::Quoted(static_cast<const char*>(nullptr))), "null");
  EXPECT_EQ(printed(testsupport::QuotedList({"-p", "x y"})), R"({"-p", "x y"})");
  EXPECT_EQ(printed(testsupport::QuotedList({})), "{}");
}

TEST(Printers, NumbersAndBytesPrintAsHexDigits) {
  EXPECT_EQ(printed(testsupport::Hex(0x203, 4)), "0x0203");
  EXPECT_EQ(printed(testsupport::Hex(0xE7FF, 2)), "0xE7FF");
  EXPECT_EQ(printed(testsupport::HexBytes(std::vector<std::uint8_t>{0x01, 0xAB, 0x00})), "{01 AB 00}");
  EXPECT_EQ(printed(testsupport::HexBytes(std::vector<std::uint8_t>{})), "{}");
}

}  // namespace
