#include "chip/project_file.h"

#include <algorithm>

namespace chip {
namespace {

// Little-endian, low byte first, so 'A' (0x0041) gives 41 00.
void appendCodeUnit(std::string& out, std::uint16_t unit) {
  out += static_cast<char>(unit & 0xFF);
  out += static_cast<char>(unit >> 8);
}

// The code point that starts at text[i]; advances i. A malformed sequence
// gives U+FFFD for its first byte.
std::uint32_t decodeUtf8(const std::string& text, std::size_t& i) {
  const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
  const std::uint8_t lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  int extra = 0;
  std::uint32_t point = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1;
    point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2;
    point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3;
    point = lead & 0x07;
  }
  // i + extra must still index the text, so a lead byte C3 as the last byte of the line gives
  // U+FFFD.
  if (extra == 0 || i + extra >= text.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    point = (point << 6) | (byte(i + k) & 0x3F);
  }
  // Two-byte leads below C2 were already refused; longer forms are checked here, so E0 80 80
  // (U+0000 in three bytes) gives U+FFFD.
  const bool overlong = (extra == 2 && point < 0x800) || (extra == 3 && point < 0x10000);
  if (overlong || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += extra + 1;
  return point;
}

}  // namespace

std::string project_hex(const std::uint8_t* bytes, std::size_t count) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  text.reserve(2 * count);
  for (std::size_t i = 0; i < count; ++i) {
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 0x0F];
  }
  return text;
}

std::vector<std::string> project_file_lines(const ProjectFile& project) {
  std::uint8_t dimLedLine[PROJECT_DIMLED_SIZE + 1] = {};
  std::copy(project.dimLed.begin(), project.dimLed.end(), dimLedLine);

  std::vector<std::string> lines;
  lines.reserve(PROJECT_LINE_COUNT);
  lines.push_back(project.newPinText);
  lines.push_back(project.customDataText);
  lines.push_back(project_hex(&project.lockKeys, 1));
  lines.push_back(project_hex(project.mouse.data(), project.mouse.size()));
  lines.push_back(project_hex(dimLedLine, sizeof dimLedLine));
  lines.push_back(project_hex(project.ledOutputs.data(), project.ledOutputs.size()));
  lines.push_back(project_hex(&project.lockOption, 1));
  for (int n = 0; n < CONFIG_BLOCK_COUNT; ++n)
    lines.push_back(project_hex(project.image.data() + n * CONFIG_BLOCK_SIZE, CONFIG_BLOCK_SIZE));
  lines.push_back(project_hex(&project.debounceIndex, 1));
  return lines;
}

std::string project_line_bytes(const std::string& line) {
  std::string out;
  out.reserve(2 * line.size() + 2);
  for (std::size_t i = 0; i < line.size();) {
    const std::uint32_t point = decodeUtf8(line, i);
    if (point < 0x10000) {
      appendCodeUnit(out, static_cast<std::uint16_t>(point));
    } else {
      const std::uint32_t v = point - 0x10000;
      appendCodeUnit(out, static_cast<std::uint16_t>(0xD800 + (v >> 10)));
      appendCodeUnit(out, static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF)));
    }
  }
  appendCodeUnit(out, u'\n');
  return out;
}

std::string project_file_bytes(const ProjectFile& project) {
  std::string out;
  for (const std::string& line : project_file_lines(project)) out += project_line_bytes(line);
  return out;
}

}  // namespace chip
