// The project file (".solva"): one whole configuration of the chip as 256
// lines of hex text in UTF-16LE, each ended by one line feed, no byte-order
// mark. This is the format as the editor writes it; each reader keeps its
// own rules for what it accepts beyond it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "chip/config_image.h"

namespace chip {

inline constexpr const char* PROJECT_FILE_EXTENSION = "solva";
// A file larger than this cannot be a valid project (256 lines of at most
// 64 hex digits, two bytes a character, leave room for many comments): the
// readers refuse it unread.
inline constexpr std::size_t PROJECT_FILE_MAX_SIZE = 1024 * 1024;
inline constexpr const char* PROJECT_FILE_FILTER =
    "Keytable file (*.solva)|*.solva|All Files (*.*)|*.*||";

// What each line holds.
inline constexpr int PROJECT_LINE_NEW_PIN = 0;      // the "New PIN:" field's text
inline constexpr int PROJECT_LINE_CUSTOM_DATA = 1;  // the custom-data field's text
inline constexpr int PROJECT_LINE_LOCK_KEYS = 2;    // LockKeys byte
inline constexpr int PROJECT_LINE_MOUSE = 3;        // MouseBlock, 16 bytes
inline constexpr int PROJECT_LINE_DIMLED = 4;       // DimLedBlock, 15 bytes, then 0x00
inline constexpr int PROJECT_LINE_LED_OUTPUTS = 5;  // 8 LedOutput bytes
inline constexpr int PROJECT_LINE_LOCK_OPTION = 6;  // 00 Unlock, 01 Lock
inline constexpr int PROJECT_LINE_FIRST_BLOCK = 7;  // line 7 + n holds image block n
inline constexpr int PROJECT_LINE_DEBOUNCE = 255;   // debounce index (ms - 1)
inline constexpr int PROJECT_LINE_COUNT = 256;

// Characters before the line feed: lines 0 and 1 as the editor normally
// writes them, the other lines always (two lower-case hex digits per byte).
inline constexpr std::size_t PROJECT_NEW_PIN_LENGTH = 16;
inline constexpr std::size_t PROJECT_CUSTOM_DATA_LENGTH = 32;
inline constexpr std::size_t PROJECT_BYTE_LINE_LENGTH = 2;  // lines 2, 6 and 255
inline constexpr std::size_t PROJECT_MOUSE_LENGTH = 32;
inline constexpr std::size_t PROJECT_DIMLED_LENGTH = 32;
inline constexpr std::size_t PROJECT_LED_OUTPUTS_LENGTH = 16;
inline constexpr std::size_t PROJECT_IMAGE_LINE_LENGTH = 2 * CONFIG_BLOCK_SIZE;

inline constexpr int PROJECT_MOUSE_SIZE = 16;
inline constexpr int PROJECT_DIMLED_SIZE = 15;
inline constexpr int PROJECT_LED_OUTPUT_COUNT = 8;

// The content of one project file.
struct ProjectFile {
  std::string newPinText;      // line 0, written as the field holds it
  std::string customDataText;  // line 1, written as the field holds it
  std::uint8_t lockKeys = 0;
  std::array<std::uint8_t, PROJECT_MOUSE_SIZE> mouse{};
  std::array<std::uint8_t, PROJECT_DIMLED_SIZE> dimLed{};
  std::array<std::uint8_t, PROJECT_LED_OUTPUT_COUNT> ledOutputs{};
  std::uint8_t lockOption = 0;
  ConfigImage image{};
  std::uint8_t debounceIndex = 0;
};

// Bytes as two lower-case hex digits each ("%02x"), in ascending order.
std::string project_hex(const std::uint8_t* bytes, std::size_t count);

// The 256 lines of the file, without their line feeds.
std::vector<std::string> project_file_lines(const ProjectFile& project);

// One line (UTF-8 text) as the file holds it: its UTF-16LE code units and
// the line feed 0A 00.
std::string project_line_bytes(const std::string& line);

// The whole file.
std::string project_file_bytes(const ProjectFile& project);

}  // namespace chip
