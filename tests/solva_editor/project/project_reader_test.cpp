#include "solva_editor/project/project_reader.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/solva_editor/project/project_bytes.h"

namespace {

using edtest::FileOf;
using edtest::NewProjectLines;
using edtest::Utf16Le;

TEST(ProjectReader, NewProjectFile) {
  const ProjectValues v = ReadProjectValues(FileOf(NewProjectLines()));
  EXPECT_EQ(v.newPinText, QStringLiteral("3A5C7E91B2D4068A"));
  EXPECT_EQ(v.customDataText, QString(32, u'F'));
  EXPECT_EQ(v.lockKeys, 0);
  // The mouse line "ff003c…ff" is read two digits per byte into 16 bytes.
  const std::array<BYTE, 16> mouse = {0xFF, 0x00, 0x3C, 0xB9, 0x1E, 0x0A, 0x00, 0x03,
                                      0x05, 0x08, 0x0A, 0x0D, 0x0F, 0x12, 0x14, 0xFF};
  EXPECT_EQ(v.mouse, mouse);
  for (BYTE b : v.dimLed) EXPECT_EQ(b, 0);
  for (BYTE b : v.ledOutputs) EXPECT_EQ(b, 0xFF);
  EXPECT_EQ(v.lockModeIndex, 0);
  for (BYTE b : v.image) ASSERT_EQ(b, 0xFF);
  EXPECT_EQ(v.debounceIndex, 2);
}

TEST(ProjectReader, CarriageReturnLineFeedFileOpensWhole) {
  std::vector<QString> lines = NewProjectLines();
  // The first image block becomes 0x04, 0x00 and then 30 bytes of 0xFF.
  lines[7] = QStringLiteral("0400") + QString(60, u'f');
  lines[255] = QStringLiteral("0a");
  // With "\r\n" endings every line ends in '\r' before its line feed, yet the PIN, the custom
  // data, the numbers and the image all read as without it.
  const ProjectValues v = ReadProjectValues(FileOf(lines, QStringLiteral("\r\n")));
  EXPECT_EQ(v.newPinText, QStringLiteral("3A5C7E91B2D4068A"));
  EXPECT_EQ(v.customDataText, QString(32, u'F'));
  EXPECT_EQ(v.mouse[2], 0x3C);
  EXPECT_EQ(v.image[0], 0x04);
  EXPECT_EQ(v.image[1], 0x00);
  EXPECT_EQ(v.image[2], 0xFF);
  EXPECT_EQ(v.image[chip::CONFIG_IMAGE_SIZE - 1], 0xFF);
  EXPECT_EQ(v.debounceIndex, 0x0A);
}

TEST(ProjectReader, ByteOrderMarkAtTheStartIsDropped) {
  QByteArray bytes = Utf16Le(QString(QChar(0xFEFF))) + FileOf(NewProjectLines());
  const ProjectValues v = ReadProjectValues(bytes);
  EXPECT_EQ(v.newPinText, QStringLiteral("3A5C7E91B2D4068A"));
  EXPECT_EQ(v.debounceIndex, 2);
  // Only at the start: further on the mark is a character of its line.
  std::vector<QString> lines = NewProjectLines();
  lines[1] = QString(QChar(0xFEFF)) + QStringLiteral("AB");
  // Here the mark stays as the first character of the custom-data text.
  EXPECT_EQ(ReadProjectValues(FileOf(lines)).customDataText, lines[1]);
}

TEST(ProjectReader, CommentsAreSkippedAndEmptyLinesCounted) {
  std::vector<QString> lines = NewProjectLines();
  // This insert at 3 runs first, before the mouse line. The insert at 0 then shifts everything by
  // one, so lines[2] below is the custom-data line.
  lines.insert(lines.begin() + 3, QStringLiteral("# pointing device"));
  lines.insert(lines.begin(), QStringLiteral("#first"));
  lines.push_back(QStringLiteral("# the end"));
  lines[2] = QString();  // custom data: empty line, still line 1
  const ProjectValues v = ReadProjectValues(FileOf(lines));
  EXPECT_EQ(v.newPinText, QStringLiteral("3A5C7E91B2D4068A"));
  EXPECT_EQ(v.customDataText, QString());
  EXPECT_EQ(v.mouse[3], 0xB9);
  EXPECT_EQ(v.debounceIndex, 2);
}

TEST(ProjectReader, DebounceComesOnlyFromTheTwoHundredFiftySixthLine) {
  std::vector<QString> lines = NewProjectLines();
  lines[255] = QStringLiteral("07");
  EXPECT_EQ(ReadProjectValues(FileOf(lines)).debounceIndex, 7);
  std::vector<QString> shorter(lines.begin(), lines.end() - 1);
  // With only 255 data lines, the debounce index keeps its default of 2.
  EXPECT_EQ(ReadProjectValues(FileOf(shorter)).debounceIndex, 2);
  // Lines after the 256th are ignored.
  std::vector<QString> longer = lines;
  for (int i = 0; i < 10; ++i) longer.push_back(QStringLiteral("55"));
  const ProjectValues v = ReadProjectValues(FileOf(longer));
  EXPECT_EQ(v.debounceIndex, 7);
  // ProjectDataLines returns at most 256 lines.
  EXPECT_EQ(ProjectDataLines(FileOf(longer)).size(), 256u);
}

TEST(ProjectReader, EmptyFile) {
  // Empty input leaves every field at zero, except debounceIndex, which is 2.
  const ProjectValues v = ReadProjectValues(QByteArray());
  EXPECT_TRUE(v.newPinText.isEmpty());
  EXPECT_TRUE(v.customDataText.isEmpty());
  EXPECT_EQ(v.lockKeys, 0);
  for (BYTE b : v.mouse) EXPECT_EQ(b, 0);
  for (BYTE b : v.ledOutputs) EXPECT_EQ(b, 0);
  EXPECT_EQ(v.lockModeIndex, 0);
  for (BYTE b : v.image) ASSERT_EQ(b, 0);
  EXPECT_EQ(v.debounceIndex, 2);
}

TEST(ProjectReader, LineSplitting) {
  // A line feed ending the file starts no further line; a last line without
  // one still counts; an odd last byte makes no character.
  EXPECT_EQ(ProjectDataLines(Utf16Le(QStringLiteral("a\nb\n"))), (std::vector<QString>{"a", "b"}));
  EXPECT_EQ(ProjectDataLines(Utf16Le(QStringLiteral("a\n\nb"))), (std::vector<QString>{"a", "", "b"}));
  // These 9 bytes make 4 characters, and the odd 'x' is dropped. '\r' does not split a line, so
  // both carriage returns stay in the one line.
  EXPECT_EQ(ProjectDataLines(Utf16Le(QStringLiteral("a\rb\r")) + QByteArray(1, 'x')), (std::vector<QString>{"a\rb\r"}));
  // A lone byte order mark leaves no lines at all.
  EXPECT_TRUE(ProjectDataLines(Utf16Le(QString(QChar(0xFEFF)))).empty());
}

TEST(ProjectReader, OneBytePerCharacterTextIsOneLineOfOtherCharacters) {
  const QByteArray ascii("3A5C7E91B2D4068A\nFFFF\n00\n");
  const ProjectValues v = ReadProjectValues(ascii);
  ASSERT_EQ(v.newPinText.size(), ascii.size() / 2);
  EXPECT_EQ(v.newPinText[0].unicode(), 0x4133);  // '3', 'A'
  EXPECT_TRUE(v.customDataText.isEmpty());
  EXPECT_EQ(v.debounceIndex, 2);
}

TEST(ProjectReader, ImageLinesOfOddLengths) {
  std::vector<QString> lines = NewProjectLines();
  // 62 digits fill 31 bytes of 0x11. Byte 31 of that block then reads 0x00, not the 0xFF of the
  // line it replaced.
  lines[7] = QString(62, u'1');
  // 63 digits: 31 bytes of 0x22, and the last single digit becomes a byte of its own, 0x02.
  lines[8] = QString(63, u'2');
  lines[9] = QString(70, u'3');  // longer than a block: its first 32 bytes
  // The blank makes the whole line unreadable, so block 3 (image 96 to 127) is all zero. Block 4
  // keeps its 0xFF.
  lines[10] = QStringLiteral("12 34");
  const ProjectValues v = ReadProjectValues(FileOf(lines));
  EXPECT_EQ(v.image[30], 0x11);
  EXPECT_EQ(v.image[31], 0x00);
  EXPECT_EQ(v.image[32 + 30], 0x22);
  EXPECT_EQ(v.image[32 + 31], 0x02);
  EXPECT_EQ(v.image[64 + 31], 0x33);
  EXPECT_EQ(v.image[96], 0x00);
  EXPECT_EQ(v.image[96 + 31], 0x00);
  EXPECT_EQ(v.image[128], 0xFF);
}

TEST(ProjectReader, NumberLines) {
  // ProjectHexNumber reads base 16, with optional blanks, sign and "0x", and stops at the first
  // non-digit. Results are clamped to the 32-bit range, so "ffffffff" gives INT_MAX, not −1.
  struct Case {
    const char* line;
    std::int32_t value;
  };
  // clang-format off
  const Case cases[] = {
      {"52", 0x52},         {"0x52", 0x52},   {"0X52", 0x52},       {"  \t7f", 0x7F},
      {"+1a", 0x1A},        {"-1", -1},       {"", 0},              {"zz", 0},
      {"0xg", 0},           {"12zz", 0x12},   {"ffffffff", INT_MAX}, {"-80000001", INT_MIN},
      {"7fffffff", INT_MAX}, {"-80000000", INT_MIN}, {"123456789abcdef", INT_MAX},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(ProjectHexNumber(QString::fromLatin1(c.line)), c.value) << c.line;
}

TEST(ProjectReader, NumberLinesAreCutToEightBits) {
  std::vector<QString> lines = NewProjectLines();
  // 0x152 keeps its low eight bits, 0x52.
  lines[2] = QStringLiteral("0x152");
  // −1 becomes the byte 0xFF.
  lines[6] = QStringLiteral("-1");
  lines[255] = QStringLiteral("ffffffff");  // largest 32-bit value, low byte ff
  const ProjectValues v = ReadProjectValues(FileOf(lines));
  EXPECT_EQ(v.lockKeys, 0x52);
  EXPECT_EQ(v.lockModeIndex, 0xFF);
  EXPECT_EQ(v.debounceIndex, 0xFF);
}

}  // namespace
