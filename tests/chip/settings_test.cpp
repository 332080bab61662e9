/*
 * Tests chip::parse_settings, which turns key = value text into a Settings holding two
 * vendor:product pairs and a default PIN, and chip::read_settings_file, which reads that text from
 * disk. Each malformed or unknown line adds one message to the caller's error list and leaves the
 * built-in value in place. A missing file gives the defaults with no error. A file larger than
 * MAX_SETTINGS_FILE_SIZE, or a path that is not a regular file, gives the defaults and exactly one
 * error.
 */
#include "chip/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "scratch_dir.h"

namespace {

// Empty text yields the built-in pairs 1209:0001 and 1209:0002 and the built-in PIN, with no
// errors.
TEST(Settings, DefaultsWhenNothingIsSet) {
  std::vector<std::string> errors;
  const chip::Settings s = chip::parse_settings("", errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(s.pairA.vendorId, 0x1209);
  EXPECT_EQ(s.pairA.productId, 0x0001);
  EXPECT_EQ(s.pairB.vendorId, 0x1209);
  EXPECT_EQ(s.pairB.productId, 0x0002);
  const chip::Pin expected{0x3A, 0x5C, 0x7E, 0x91, 0xB2, 0xD4, 0x06, 0x8A};
  EXPECT_EQ(s.defaultPin, expected);
}

// Shows the accepted syntax: # comments, blank lines, spaces around the key and '=', CRLF endings,
// and hex digits in either case. The PIN is 16 hex digits read two per byte, so 0123456789abcdef
// gives 01 23 45 67 89 AB CD EF.
TEST(Settings, OverridesAndComments) {
  std::vector<std::string> errors;
  const chip::Settings s = chip::parse_settings(
      "# site settings\n  pair_a = abcd:00EF\r\npair_b=1234:5678\n\ndefault_pin = 0123456789abcdef\n", errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(s.pairA.vendorId, 0xABCD);
  EXPECT_EQ(s.pairA.productId, 0x00EF);
  EXPECT_EQ(s.pairB.vendorId, 0x1234);
  EXPECT_EQ(s.pairB.productId, 0x5678);
  const chip::Pin expected{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
  EXPECT_EQ(s.defaultPin, expected);
}

// Each line is parsed on its own: a pair without ':', a non-hex digit, a 4-digit PIN, a PIN
// containing 'g', an unknown key, and a line with no '='. Each gives exactly one error and keeps
// the defaults.
TEST(Settings, MalformedLinesAreReportedAndKeepTheDefault) {
  const char* lines[] = {"pair_a = 1209", "pair_a = 12g9:0001", "default_pin = 0123", "default_pin = 0123456789abcdeg",
                         "colour = red",  "just text"};
  for (const char* line : lines) {
    std::vector<std::string> errors;
    const chip::Settings s = chip::parse_settings(line, errors);
    EXPECT_EQ(errors.size(), 1u) << line;
    EXPECT_EQ(s.pairA.vendorId, 0x1209) << line;
    EXPECT_EQ(s.defaultPin[0], 0x3A) << line;
  }
}

class SettingsFile : public testing::Test {
 protected:
  std::string path(const std::string& name) const { return scratch_.file(name); }

  solva_test::ScratchDir scratch_;
};

TEST_F(SettingsFile, AMissingFileGivesTheDefaultsSilently) {
  std::vector<std::string> errors;
  const chip::Settings s = chip::read_settings_file(path("none.conf"), errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(s.pairA.productId, 0x0001);
}

// The first file is exactly MAX_SETTINGS_FILE_SIZE bytes, the pair line padded with newlines, and
// it is read in full.
TEST_F(SettingsFile, AFileIsReadUpToItsBound) {
  const std::string line = "pair_a = abcd:0001\n";
  std::ofstream(path("a.conf")) << line << std::string(chip::MAX_SETTINGS_FILE_SIZE - line.size(), '\n');
  std::vector<std::string> errors;
  EXPECT_EQ(chip::read_settings_file(path("a.conf"), errors).pairA.vendorId, 0xABCD);
  EXPECT_TRUE(errors.empty());

  // One more byte makes the file one past the bound, so the whole file is refused and pair_a falls
  // back to 1209. The first read added nothing to `errors`, so the list holds just this message.
  std::ofstream(path("a.conf"), std::ios::app) << "\n";
  EXPECT_EQ(chip::read_settings_file(path("a.conf"), errors).pairA.vendorId, 0x1209);
  EXPECT_EQ(errors, std::vector<std::string>{"is larger than 65536 bytes; the built-in settings are used"});
}

// A FIFO with no writer, a folder and /dev/zero must each be refused with one error. Opening the
// FIFO for reading would block, and /dev/zero never ends, so the test only finishes if neither is
// read.
TEST_F(SettingsFile, WhatIsNotARegularFileGivesTheDefaultsAndOneError) {
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
  std::filesystem::create_directory(path("folder"));
  for (const std::string& p : {path("fifo"), path("folder"), std::string("/dev/zero")}) {
    std::vector<std::string> errors;
    const chip::Settings s = chip::read_settings_file(p, errors);
    EXPECT_EQ(errors, std::vector<std::string>{"is not a regular file; the built-in settings are used"}) << p;
    EXPECT_EQ(s.defaultPin[0], 0x3A) << p;
  }
}

}  // namespace
