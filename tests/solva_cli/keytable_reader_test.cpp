/*
 * Tests ReadKeytableFile, which fills KeytableData from a .solva key table file and returns 0, 8
 * when the file cannot be opened, or 256 for bad content. Each test writes bytes to a scratch
 * file, reads them back while capturing stdout, and checks the code, the reader's printed line and
 * the fields. The accepted forms are UTF-16LE with LF and eight-bit text with LF or CR LF, with
 * comment and empty lines skipped. A parameterized table lists the rejected forms, and the last
 * tests pin down the 511-byte read at its edge.
 */
#include "solva_cli/keytable_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "cli_test_support.h"

namespace {

using cli_test::eightBitFile;
using cli_test::utf16leFile;
using Lines = std::vector<std::string>;

using cli_test::distinctiveLines;
using cli_test::kFirstImageLine;

// Checks every field against the values distinctiveLines encodes. dimLed is zero except byte 1,
// and each image block of 32 bytes from 1 to 247 holds its own number in its first and last byte.
void expectDistinctiveData(const solva_cli::KeytableData& data) {
  EXPECT_EQ(data.newPin, (std::array<std::uint8_t, 8>{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}));
  for (int i = 0; i < 16; ++i) EXPECT_EQ(data.customData[i], i * 0x11) << i;
  EXPECT_EQ(data.lockKeys, 0x52);
  EXPECT_EQ(data.mouse, (std::array<std::uint8_t, 16>{0xFF, 0x00, 0x3C, 0xB9, 0x1E, 0x0A, 0x00, 0x03, 0x05, 0x08, 0x0A,
                                                      0x0D, 0x0F, 0x12, 0x14, 0xFF}));
  std::array<std::uint8_t, 16> dimLed{};
  dimLed[1] = 0x2C;
  EXPECT_EQ(data.dimLed, dimLed);
  EXPECT_EQ(data.ledOutputs, (std::array<std::uint8_t, 8>{0xFF, 0x25, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(data.lockOption, 0);
  EXPECT_EQ(data.debounceIndex, 4);
  // Key code 0x0004 at X = 1, Y = 0 is stored low byte first at offset 2.
  EXPECT_EQ(data.image[0], 0xFF);
  EXPECT_EQ(data.image[2], 0x04);
  EXPECT_EQ(data.image[3], 0x00);
  EXPECT_EQ(data.image[4], 0xFF);
  for (int n = 1; n < 248; ++n) {
    EXPECT_EQ(data.image[32 * n], n) << n;
    EXPECT_EQ(data.image[32 * n + 31], n) << n;
  }
}

struct ReadResult {
  int code;
  std::string output;
  solva_cli::KeytableData data;
};

// Captures stdout around the read, so the reader's own error line can be compared. The scratch
// folder lives only for this call, after the read.
ReadResult readBytes(const std::string& bytes) {
  cli_test::ScratchDir dir;
  const std::string path = dir.file("project.solva");
  cli_test::writeFile(path, bytes);
  ReadResult r{};
  testing::internal::CaptureStdout();
  r.code = solva_cli::ReadKeytableFile(path, r.data);
  r.output = testing::internal::GetCapturedStdout();
  return r;
}

TEST(ReadKeytableFile, AFileAsTheEditorWritesIt) {
  const std::string bytes = utf16leFile(distinctiveLines());
  // 16,262 characters at two bytes each make 32,524 bytes, which fixes the encoding as UTF-16LE
  // with no byte order mark.
  ASSERT_EQ(bytes.size(), 32524u);  // 16,262 characters
  const ReadResult r = readBytes(bytes);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.output, "");
  expectDistinctiveData(r.data);
}

TEST(ReadKeytableFile, EightBitTextWithEitherLineEnd) {
  for (const char* lineEnd : {"\n", "\r\n"}) {
    const ReadResult r = readBytes(eightBitFile(distinctiveLines(), lineEnd));
    EXPECT_EQ(r.code, 0) << (lineEnd[0] == '\r' ? "CR LF" : "LF");
    expectDistinctiveData(r.data);
  }
}

TEST(ReadKeytableFile, SkippedLinesShiftNothing) {
  // The inserts run from the highest index down, so each earlier index still points where
  // intended. Lines starting with '#', ';' or ':' and empty lines must all be skipped.
  Lines lines = distinctiveLines();
  lines.insert(lines.begin() + 100, "");
  lines.insert(lines.begin() + 50, ";between image lines");
  lines.insert(lines.begin() + 3, ":colon");
  lines.insert(lines.begin(), "# a comment");
  lines.push_back("");
  const ReadResult r = readBytes(utf16leFile(lines));
  EXPECT_EQ(r.code, 0);
  expectDistinctiveData(r.data);
}

TEST(ReadKeytableFile, AShortImageLineLeavesTheRestOfItsBlockZero) {
  Lines lines = distinctiveLines();
  // "0102a" gives 0x01 and 0x02, and the lone last digit is read as 0x0A. The other 29 bytes of
  // block 3 stay zero.
  lines[kFirstImageLine + 3] = "0102a";
  const ReadResult r = readBytes(utf16leFile(lines));
  EXPECT_EQ(r.code, 0);
  std::array<std::uint8_t, 32> expected{};
  expected[0] = 0x01;
  expected[1] = 0x02;
  expected[2] = 0x0A;
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), r.data.image.begin() + 3 * 32));
}

TEST(ReadKeytableFile, NumberLines) {
  struct Case {
    int line;
    std::string text;
    int lockKeys, lockOption, debounce;
  };
  for (const Case& c :
       {Case{2, "1f", 0x1F, 0, 4}, Case{2, " 5", 5, 0, 4}, Case{6, "01", 0x52, 1, 4}, Case{255, "1ff", 0x52, 0, 0xFF},
        Case{255, " 3", 0x52, 0, 3}, Case{255, "0x10", 0x52, 0, 0x10}}) {
    Lines lines = distinctiveLines();
    lines[c.line] = c.text;
    const ReadResult r = readBytes(eightBitFile(lines));
    EXPECT_EQ(r.code, 0) << c.text;
    EXPECT_EQ(r.data.lockKeys, c.lockKeys) << c.text;
    EXPECT_EQ(r.data.lockOption, c.lockOption) << c.text;
    EXPECT_EQ(r.data.debounceIndex, c.debounce) << c.text;
  }
}

struct RejectCase {
  const char* name;
  std::function<std::string()> file;
  std::string output;  // the reader's own line, if any
};

// The file is made by the case's function: its name tells what it holds.
void PrintTo(const RejectCase& c, std::ostream* os) { *os << c.name << ": output " << testsupport::Quoted(c.output); }

// Returns the distinctive file with one data line replaced, in UTF-16LE.
std::string withLine(int index, const std::string& text) {
  Lines lines = distinctiveLines();
  lines[index] = text;
  return utf16leFile(lines);
}

// Trims lines from the end or pads with "00" lines until there are exactly count lines.
std::string withLineCount(std::size_t count) {
  Lines lines = distinctiveLines();
  while (lines.size() > count) lines.pop_back();
  while (lines.size() < count) lines.push_back("00");
  return utf16leFile(lines);
}

// Only a file with too few lines makes the reader print a line, with code 0x0100. The other
// rejections print nothing.
const std::string kTooFewLines = "\x1b[31mError in .solva file.. Code=0x0100\x1b[0m\n";

// Rejected inputs include UTF-16 with CR LF, a byte order mark, and any line count but 256. They
// also include fields of the wrong length, such as an image line of 65 or 66 digits where 64 fill
// its 32 bytes, a non-hex digit in any field, and a debounce of 9 hex digits that does not fit in
// 32 bits.
const std::vector<RejectCase> kRejected = {
    {"utf16_with_cr_lf", [] { return utf16leFile(distinctiveLines(), "\r\n"); }, ""},
    {"byte_order_mark", [] { return "\xFF\xFE" + utf16leFile(distinctiveLines()); }, ""},
    {"254_data_lines", [] { return withLineCount(254); }, kTooFewLines},
    {"255_data_lines", [] { return withLineCount(255); }, ""},
    {"257_data_lines", [] { return withLineCount(257); }, ""},
    {"short_new_pin", [] { return withLine(0, "0123456789abcde"); }, ""},
    {"empty_new_pin_shifts_every_line",
     [] {
       Lines lines = distinctiveLines();
       lines[0] = "";
       return utf16leFile(lines);
     },
     ""},
    {"non_hex_new_pin", [] { return withLine(0, "0123456789abcdeg"); }, ""},
    {"non_hex_custom_data", [] { return withLine(1, "00112233445566778899AABBCCDDEEFG"); }, ""},
    {"long_custom_data", [] { return withLine(1, std::string(33, 'F')); }, ""},
    {"lock_keys_beyond_f", [] { return withLine(2, "zz"); }, ""},
    {"lock_keys_with_a_stray_letter", [] { return withLine(2, "1g"); }, ""},
    {"lock_keys_one_digit", [] { return withLine(2, "5"); }, ""},
    {"non_hex_mouse", [] { return withLine(3, "ff003cb91e0a000305080a0d0f1214fx"); }, ""},
    {"short_dimled", [] { return withLine(4, std::string(30, '0')); }, ""},
    {"non_hex_leds", [] { return withLine(5, "ff25fffffffffff-"); }, ""},
    {"lock_option_three_digits", [] { return withLine(6, "001"); }, ""},
    {"image_line_with_g_in_its_sixth_pair",
     [] { return withLine(kFirstImageLine + 9, "0102030405g6" + std::string(52, '0')); }, ""},
    {"image_line_of_65", [] { return withLine(kFirstImageLine, std::string(65, 'f')); }, ""},
    {"image_line_of_66", [] { return withLine(kFirstImageLine, std::string(66, 'f')); }, ""},
    {"debounce_without_digits", [] { return withLine(255, "zz"); }, ""},
    {"debounce_beyond_32_bits", [] { return withLine(255, "100000000"); }, ""},
    // A read takes at most 511 bytes: a UTF-16 comment of 300 characters
    // arrives in two pieces and its second piece counts as a data line.
    {"long_comment_splits",
     [] {
       Lines lines = distinctiveLines();
       lines.insert(lines.begin(), "#" + std::string(299, 'a'));
       return utf16leFile(lines);
     },
     ""},
};

class RejectedFiles : public testing::TestWithParam<RejectCase> {};

TEST_P(RejectedFiles, AreContentErrors) {
  const ReadResult r = readBytes(GetParam().file());
  EXPECT_EQ(r.code, 256);
  EXPECT_EQ(r.output, GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(Table, RejectedFiles, testing::ValuesIn(kRejected),
                         [](const testing::TestParamInfo<RejectCase>& info) { return std::string(info.param.name); });

// A read takes at most 511 bytes. A comment of exactly 511 bytes is one read
// and its line feed a second, empty one; one byte more leaves that byte and
// the line feed for the second read, a data line of its own.
TEST(ReadKeytableFile, AReadTakesAtMost511Bytes) {
  struct Case {
    std::size_t commentBytes;
    int code;
  };
  for (const Case& c : {Case{510, 0}, Case{511, 0}, Case{512, 256}}) {
    Lines lines = distinctiveLines();
    // commentBytes counts the '#' as well, hence the minus one.
    lines.insert(lines.begin(), "#" + std::string(c.commentBytes - 1, 'a'));
    const ReadResult r = readBytes(eightBitFile(lines));
    EXPECT_EQ(r.code, c.code) << c.commentBytes << " bytes";
    if (c.code == 0) expectDistinctiveData(r.data);
  }
}

TEST(ReadKeytableFile, AFileThatCannotBeOpened) {
  cli_test::ScratchDir dir;
  solva_cli::KeytableData data;
  // A missing file and a folder both give 8, the not-found code.
  EXPECT_EQ(solva_cli::ReadKeytableFile(dir.file("missing.solva"), data), 8);
  EXPECT_EQ(solva_cli::ReadKeytableFile(dir.file(""), data), 8);  // the folder itself
}

}  // namespace
