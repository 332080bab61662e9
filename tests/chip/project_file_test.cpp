#include "chip/project_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using chip::ProjectFile;

// A configuration right after New: the default PIN in upper case, 32 F,
// the pointing-device defaults, DimLED zeros, LEDs off, an erased image,
// debounce 3 ms.
ProjectFile newProject() {
  ProjectFile p;
  p.newPinText = "3A5C7E91B2D4068A";
  p.customDataText = std::string(32, 'F');
  p.mouse = {0xFF, 0x00, 0x3C, 0xB9, 0x1E, 0x0A, 0x00, 0x03, 0x05, 0x08, 0x0A, 0x0D, 0x0F, 0x12, 0x14, 0xFF};
  p.dimLed.fill(0x00);
  p.ledOutputs.fill(0xFF);
  p.image.fill(0xFF);
  p.debounceIndex = 2;
  return p;
}

TEST(ProjectFile, LinesOfANewConfiguration) {
  std::vector<std::string> expected = {
      "3A5C7E91B2D4068A",   std::string(32, 'F'), "00", "ff003cb91e0a000305080a0d0f1214ff",
      std::string(32, '0'), std::string(16, 'f'), "00"};
  for (int n = 0; n < 248; ++n) expected.push_back(std::string(64, 'f'));
  expected.push_back("02");
  EXPECT_EQ(chip::project_file_lines(newProject()), expected);
}

TEST(ProjectFile, FieldsLandWhereTheFormatPutsThem) {
  ProjectFile p = newProject();
  p.ledOutputs[2] = 0x25;  // "Locking + X" with Ctrl and Alt on LED 3
  p.lockKeys = 0x52;       // FN1 Caps, FN2 Kana
  p.image[2] = 0x04;       // key code 0x0004 at X = 1, Y = 0, low byte first
  p.image[3] = 0x00;
  p.dimLed[1] = 0x2C;  // DAC1 Init 300, kept as its low 8 bits
  p.lockOption = 1;
  p.image[chip::MACROS_OFFSET + 5 * 32] = 0x02;  // macro 5's mode byte
  const std::vector<std::string> lines = chip::project_file_lines(p);
  ASSERT_EQ(lines.size(), 256u);
  EXPECT_EQ(lines[5].substr(4, 2), "25");
  EXPECT_EQ(lines[2], "52");
  EXPECT_EQ(lines[7].substr(4, 4), "0400");
  EXPECT_EQ(lines[4].substr(2, 2), "2c");
  EXPECT_EQ(lines[4].size(), 32u);
  EXPECT_EQ(lines[6], "01");
  EXPECT_EQ(lines[79 + 5].substr(0, 2), "02");
}

TEST(ProjectFile, BytesAreUtf16LittleEndianWithALineFeedAfterEveryLine) {
  const std::string bytes = chip::project_file_bytes(newProject());
  ASSERT_EQ(bytes.size(), 32524u);
  // "3" then "A", each followed by a zero high byte; no byte-order mark.
  EXPECT_EQ(bytes.substr(0, 4), std::string("3\0A\0", 4));
  EXPECT_EQ(bytes.substr(32, 2), std::string("\n\0", 2));
  EXPECT_EQ(bytes.substr(bytes.size() - 6), std::string("0\0002\0\n\0", 6));
  std::size_t lineFeeds = 0;
  for (std::size_t i = 0; i < bytes.size(); i += 2) lineFeeds += bytes[i] == '\n';
  EXPECT_EQ(lineFeeds, 256u);
}

TEST(ProjectFile, AnEmptyPinFieldGivesAnEmptyFirstLine) {
  ProjectFile p = newProject();
  p.newPinText.clear();
  EXPECT_EQ(chip::project_file_bytes(p).substr(0, 2), std::string("\n\0", 2));
}

TEST(ProjectFile, FieldTextBecomesUtf16CodeUnits) {
  EXPECT_EQ(chip::project_line_bytes("\xC3\xA9"), std::string("\xE9\0\n\0", 4));
  EXPECT_EQ(chip::project_line_bytes("\xF0\x9F\x98\x80"), std::string("\x3D\xD8\x00\xDE\n\0", 6));
  // A byte that starts no UTF-8 sequence is the replacement character.
  EXPECT_EQ(chip::project_line_bytes("\xFF"
                                     "a"),
            std::string("\xFD\xFF"
                        "a\0\n\0",
                        6));
}

std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SampleProject, TheCheckedInFileIsWhatItsScriptBuilds) {
  // The fixtures folder is <root>/tests/chip/fixtures.
  const std::filesystem::path root =
      std::filesystem::path(SOLVA_TEST_FIXTURES).parent_path().parent_path().parent_path();
  const std::filesystem::path built =
      std::filesystem::temp_directory_path() / ("demo-" + std::to_string(::getpid()) + ".solva");
  const std::string command =
      "python3 '" + (root / "scripts" / "make_sample_project.py").string() + "' --output '" + built.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::string expected = readBytes(built);
  std::filesystem::remove(built);
  EXPECT_EQ(expected.size(), 32524u);
  EXPECT_TRUE(readBytes(root / "samples" / "demo.solva") == expected)
      << "samples/demo.solva is out of date: run scripts/make_sample_project.py";
}

}  // namespace
