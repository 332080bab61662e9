/*
 * Formats the serial bytes of an information answer, and a separately queried version number, as
 * big-endian hex text.
 */
#include "solva_cli/serial_number.h"

#include "chip/config_commands.h"
#include "chip/device_search.h"

namespace solva_cli {

std::string SerialText(const std::uint8_t* response, HexCase letterCase) {
  const std::uint8_t* serial = response + chip::INFO_SERIAL;
  // The bytes are reversed so the little-endian field reads as one number: 78 56 34 12 gives
  // "12345678".
  const std::uint8_t msbFirst[4] = {serial[3], serial[2], serial[1], serial[0]};
  return HexText(msbFirst, 4, letterCase);
}

std::string RevisionText(const chip::HidInterfaceList& devices, HexCase letterCase) {
  std::uint16_t version = 0;
  // The query's result is not checked, so version stays 0 on failure and prints "0000".
  chip::read_version_number(devices, version);
  const std::uint8_t bigEndian[2] = {static_cast<std::uint8_t>(version >> 8),
                                     static_cast<std::uint8_t>(version & 0xFF)};
  return HexText(bigEndian, 2, letterCase);
}

}  // namespace solva_cli
