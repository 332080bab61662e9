// Hex text into a fixed number of bytes, two digits per byte in text order.
#pragma once

#include <cstdint>
#include <string>

namespace solva_cli {

// Converts text into n bytes at out: the pair at 2i gives out[i], a last
// single digit gives a byte of its own. Returns n when all n bytes were
// converted, 0 otherwise (out may be written in part). A text longer than
// 2n + 1 characters writes the line "error StringToBytes" and touches nothing.
int StringToBytes(const std::string& text, std::uint8_t* out, int n);

}  // namespace solva_cli
