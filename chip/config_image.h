// The configuration image and its whole-image transfers.
#pragma once

#include <array>
#include <cstdint>

#include "chip/hid_records.h"

namespace chip {

inline constexpr int CONFIG_BLOCK_SIZE = 32;
inline constexpr int CONFIG_BLOCK_COUNT = 248;
inline constexpr int CONFIG_IMAGE_SIZE = CONFIG_BLOCK_SIZE * CONFIG_BLOCK_COUNT;

inline constexpr int DEFAULT_LAYER_OFFSET = 0x000;
inline constexpr int FN1_LAYER_OFFSET = 0x300;
inline constexpr int FN2_LAYER_OFFSET = 0x600;
inline constexpr int MACROS_OFFSET = 0x900;
inline constexpr int KEYS_PER_LAYER = 384;
inline constexpr int MACRO_COUNT = 176;
inline constexpr int MACRO_SIZE = 32;
inline constexpr int FIRST_MACRO_BLOCK = MACROS_OFFSET / CONFIG_BLOCK_SIZE;

using ConfigImage = std::array<std::uint8_t, CONFIG_IMAGE_SIZE>;

// A new image: every byte 0xFF.
ConfigImage blank_config_image();

// Entry idx of the key layer at byte offset `layerOffset` of the image
// (DEFAULT_LAYER_OFFSET, FN1_LAYER_OFFSET or FN2_LAYER_OFFSET).
std::uint16_t layer_entry(const ConfigImage& image, int layerOffset, int idx);
void set_layer_entry(ConfigImage& image, int layerOffset, int idx, std::uint16_t code);

// Reads blocks 0 to 247 into `image`. Stops at the first block that gets no
// answer (-1, status 0) or that is answered with a nonzero status (that
// answer's byte count and status). 65 and status 0 when all were read.
int solva_read_memory(HidInterfaceList device, const std::uint8_t* pin, std::uint8_t* image,
                      std::uint8_t& status);

// Writes blocks 0 to 247 of `image`. Stops at the first block that gets no
// answer (-1) or a nonzero status (that answer's byte count and status).
int mirl_write_memory(HidInterfaceList device, const std::uint8_t* pin, const std::uint8_t* image,
                      std::uint8_t& status);

}  // namespace chip
