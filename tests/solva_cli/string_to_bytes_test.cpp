/*
 * Table-driven tests of solva_cli::StringToBytes, which turns a hex text into n bytes. Each case
 * gives the text, n, the expected return value, the destination's bytes afterwards and what the
 * call prints. Before each call the destination is filled with 0xEE, so bytes that were never
 * written show up. Standard output is captured around the call.
 */
#include "solva_cli/string_to_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

struct Case {
  const char* name;
  std::string text;
  int n;
  int result;
  std::vector<std::uint8_t> bytes;  // the destination afterwards (0xEE = untouched)
  std::string output;
};

// Lets gtest print a failing case by its description, with its text quoted and its bytes in hex.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name << ": text " << testsupport::Quoted(c.text) << ", n " << c.n << ", result " << c.result << ", bytes "
      << testsupport::HexBytes(c.bytes) << ", output " << testsupport::Quoted(c.output);
}

// Among the rules shown: with n = 8, 17 characters convert the first 16. 15 characters take the
// last byte from the single digit 'e', giving 0x0E. 18 characters return 0 and print an error
// before any byte is written.
const std::vector<Case> kCases = {
    {"two digits per byte, first pair first",
     "0123456789abcdef",
     8,
     8,
     {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF},
     ""},
    {"upper-case digits", "0123456789ABCDEF", 8, 8, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}, ""},
    {"one character more converts the first 2n",
     "0123456789abcdef7",
     8,
     8,
     {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF},
     ""},
    {"one character less takes the last byte from one digit",
     "0123456789abcde",
     8,
     8,
     {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0x0E},
     ""},
    {"too short a text converts what it holds and fails",
     "0123456789abcd",
     8,
     0,
     {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEE},
     ""},
    {"too long a text fails before writing",
     "0123456789abcdef01",
     8,
     0,
     {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE},
     "error StringToBytes\n"},
    {"a non-hex pair stops the conversion", "01g3", 2, 0, {0x01, 0xEE}, ""},
    {"a non-hex second digit", "1x", 1, 0, {0xEE}, ""},
    {"bytes above 127 are no hex digits", "\xC3\xA4", 1, 0, {0xEE}, ""},
    {"no bytes asked for", "", 0, 0, {}, ""},
    {"a 0x prefix is not taken", "0x12", 2, 0, {0xEE, 0xEE}, ""},
};

class StringToBytesTest : public testing::TestWithParam<Case> {};

TEST_P(StringToBytesTest, ConvertsAsTheRulesSay) {
  const Case& c = GetParam();
  // Sized from the expected bytes, so the comparison also checks that nothing is written past
  // them.
  std::vector<std::uint8_t> out(c.bytes.size(), 0xEE);
  testing::internal::CaptureStdout();
  const int result = solva_cli::StringToBytes(c.text, out.data(), c.n);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), c.output);
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(out, c.bytes);
}

// gtest test names allow only letters, digits and underscores, so every other character becomes
// '_'. For example, "a 0x prefix is not taken" becomes "a_0x_prefix_is_not_taken".
INSTANTIATE_TEST_SUITE_P(Table, StringToBytesTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                           std::string name;
                           // The cast keeps bytes above 127 from reaching std::isalnum as negative
                           // values, which would be undefined behaviour.
                           for (char ch : std::string(info.param.name))
                             name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

}  // namespace
