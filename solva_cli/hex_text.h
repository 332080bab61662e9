// Hex digits in both directions, as solva_cli's lines and conversions use them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace solva_cli {

enum class HexCase { Lower, Upper };

// Each byte as two hex digits, zero-padded, without separators.
std::string HexText(const std::uint8_t* bytes, std::size_t count, HexCase letterCase);

// The value of an ASCII hex digit (0-9, a-f, A-F), -1 for any other byte.
int HexDigitValue(char c);

// Whether every character of text is a hex digit.
bool IsAllHex(const std::string& text);

}  // namespace solva_cli
