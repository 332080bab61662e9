// Hex and decimal text of the state file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace chipsim {

// Two upper-case hex digits per byte, first byte first.
std::string hexBytes(const std::uint8_t* data, std::size_t count);
// Exactly 2 * count hex digits (either case) into `out`; false otherwise.
bool parseHexBytes(std::string_view text, std::uint8_t* out, std::size_t count);

// A hex number of 1 to maxDigits digits, with or without "0x".
bool parseHexNumber(std::string_view text, std::size_t maxDigits, std::uint32_t& out);
// `value` as exactly `digits` upper-case hex digits.
std::string hexNumber(std::uint32_t value, std::size_t digits);

// A decimal number from 0 to max.
bool parseDecimal(std::string_view text, std::uint32_t max, std::uint32_t& out);

}  // namespace chipsim
