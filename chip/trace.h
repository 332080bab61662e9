// Diagnostic lines for the debugger output.
#pragma once

#include <cstdint>
#include <string>

namespace chip {

// prefix + text + "\r\n"
void trace_text(std::string text, std::string prefix);
// prefix + decimal value + "\r\n"
void trace_number(int value, std::string prefix);
// prefix + each of the 32 bytes as "%02x " + "\n"
void trace_hex_dump(const std::uint8_t* row, std::string prefix);

}  // namespace chip
