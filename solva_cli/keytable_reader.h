// The programmer's reader of project files: what it reads and the rules by
// which it accepts a file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "chip/config_image.h"
#include "chip/project_file.h"

namespace solva_cli {

// Everything the programming run sends to the chip, from one project file.
struct KeytableData {
  chip::ConfigImage image{};                  // lines 7 to 254
  std::array<std::uint8_t, 8> newPin{};       // line 0
  std::array<std::uint8_t, 16> customData{};  // line 1
  std::uint8_t lockKeys = 0;                  // line 2
  std::array<std::uint8_t, 16> mouse{};       // line 3
  std::array<std::uint8_t, 16> dimLed{};      // line 4: the DimLED block and one more byte
  std::array<std::uint8_t, 8> ledOutputs{};   // line 5
  std::uint8_t lockOption = 0;                // line 6: 1 secures the chip
  std::uint8_t debounceIndex = 0;             // line 255
};

// A project file larger than this cannot be valid; it is not read.
inline constexpr std::size_t kMaxProjectFileSize = chip::PROJECT_FILE_MAX_SIZE;

// Reads the project file at path into data. 0 when data was filled, 8 when
// the file cannot be opened or read or is not a regular file, 256 when its
// content is not valid or it is larger than kMaxProjectFileSize (only
// "fewer than 255 data lines" writes a line of its own). Never waits for a
// FIFO's writer.
int ReadKeytableFile(const std::string& path, KeytableData& data);

// The same rules on the file's bytes in memory: 0 or 256.
int ParseKeytableText(const std::uint8_t* bytes, std::size_t size, KeytableData& data);

}  // namespace solva_cli
