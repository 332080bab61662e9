// Small helpers of the solva_cli tests: a scratch folder, files in it, and
// project-file texts built from the format's rules.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "scratch_dir.h"

namespace cli_test {

using ScratchDir = solva_test::ScratchDir;

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines of a configuration right after New, as the editor saves it:
// default PIN in upper case, 32 F, lock keys 00, the pointing-device
// defaults, DimLED zeros, LEDs off, Unlock, an erased image, debounce 3 ms.
inline std::vector<std::string> newProjectLines() {
  std::vector<std::string> lines;
  lines.push_back("3A5C7E91B2D4068A");
  lines.push_back(std::string(32, 'F'));
  lines.push_back("00");
  lines.push_back("ff003cb91e0a000305080a0d0f1214ff");
  lines.push_back(std::string(32, '0'));
  lines.push_back(std::string(16, 'f'));
  lines.push_back("00");
  for (int n = 0; n < 248; ++n) lines.push_back(std::string(64, 'f'));
  lines.push_back("02");
  return lines;
}

inline constexpr int kFirstImageLine = 7;

inline std::string hexByte(int value) {
  static const char digits[] = "0123456789abcdef";
  return {digits[(value >> 4) & 0xF], digits[value & 0xF]};
}

// A configuration with a value of its own in every field, saved as the
// editor saves it: New, then a new PIN, custom data, FN1 lock Caps with FN2
// lock Kana, DAC1 Init 300 (kept as its low 8 bits), LED 2 "Locking + X"
// with Ctrl and Alt (0x25), the key code 0x0004 at X = 1, Y = 0, image block
// n (n > 0) filled with the byte n, debounce 5 ms.
inline std::vector<std::string> distinctiveLines() {
  std::vector<std::string> lines = cli_test::newProjectLines();
  lines[0] = "0123456789abcdef";
  lines[1] = "00112233445566778899AABBCCDDEEFF";
  lines[2] = "52";
  lines[4] = "002c" + std::string(28, '0');
  lines[5] = "ff25ffffffffffff";
  lines[kFirstImageLine] = "ffff0400" + std::string(56, 'f');
  for (int n = 1; n < 248; ++n) {
    lines[kFirstImageLine + n].clear();
    for (int i = 0; i < 32; ++i) lines[kFirstImageLine + n] += hexByte(n);
  }
  lines[255] = "04";
  return lines;
}

// Each character as one UTF-16LE code unit (ASCII text), each line ended by
// the line feed 0A 00: the file as the editor writes it.
inline std::string utf16leFile(const std::vector<std::string>& lines, const std::string& lineEnd = "\n") {
  std::string bytes;
  for (const std::string& line : lines) {
    for (char c : line + lineEnd) {
      bytes += c;
      bytes += '\0';
    }
  }
  return bytes;
}

// The same lines as 8-bit text.
inline std::string eightBitFile(const std::vector<std::string>& lines, const std::string& lineEnd = "\n") {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + lineEnd;
  return bytes;
}

}  // namespace cli_test
