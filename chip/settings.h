// Settings of the system with their built-in defaults: the two vendor/product
// pairs by which the chip is found and the PIN a chip has after an erase.
//
// Overridden by a key=value file: $SOLVA_SETTINGS when set, otherwise
// $XDG_CONFIG_HOME/solva/settings.conf (~/.config/solva/settings.conf).
// Keys: pair_a, pair_b (VVVV:PPPP in hex), default_pin (16 hex digits).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace chip {

struct VendorProductPair {
  std::uint16_t vendorId = 0;
  std::uint16_t productId = 0;
};

using Pin = std::array<std::uint8_t, 8>;

struct Settings {
  VendorProductPair pairA{0x1209, 0x0001};
  VendorProductPair pairB{0x1209, 0x0002};
  Pin defaultPin{0x3A, 0x5C, 0x7E, 0x91, 0xB2, 0xD4, 0x06, 0x8A};
};

// Parses settings text over the defaults; malformed lines are described in
// `errors` and leave their setting at its default.
Settings parse_settings(const std::string& text, std::vector<std::string>& errors);

// A settings file larger than this is not read.
inline constexpr std::size_t MAX_SETTINGS_FILE_SIZE = 64 * 1024;

// The settings of the file at path: the defaults when it is missing; when it
// cannot be read, is not a regular file (a FIFO, a device, a folder) or is
// larger than MAX_SETTINGS_FILE_SIZE, the defaults and one text in
// `errors`. The open never waits.
Settings read_settings_file(const std::string& path, std::vector<std::string>& errors);

// The process-wide settings, loaded once. Problems with the file are
// reported once on stderr.
const Settings& settings();

// Path of the settings file this process reads.
std::string settings_path();

// DEFAULT_PIN: the PIN of an erased chip.
inline const std::uint8_t* DEFAULT_PIN() { return settings().defaultPin.data(); }

}  // namespace chip
