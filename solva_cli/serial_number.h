// The chip's serial number and version number as solva_cli shows them.
#pragma once

#include <cstdint>
#include <string>

#include "chip/hid_records.h"
#include "solva_cli/hex_text.h"

namespace solva_cli {

// Bytes 28, 27, 26 and 25 of an information answer (the little-endian
// serial number, most significant byte first) as 8 hex digits.
std::string SerialText(const std::uint8_t* response, HexCase letterCase);

// The version number read through record 0's read handle, as 4 hex digits;
// 0000 when the query fails.
std::string RevisionText(const chip::HidInterfaceList& devices, HexCase letterCase);

}  // namespace solva_cli
