#include "chip/config_image.h"

#include <cstdio>
#include <cstring>

#include "chip/config_commands.h"
#include "chip/debug_output.h"
#include "chip/key_codes.h"
#include "chip/trace.h"

namespace chip {

ConfigImage blank_config_image() {
  ConfigImage image;
  image.fill(0xFF);
  return image;
}

std::uint16_t layer_entry(const ConfigImage& image, int layerOffset, int idx) {
  return read_key_code(image.data() + layerOffset, idx);
}

void set_layer_entry(ConfigImage& image, int layerOffset, int idx, std::uint16_t code) {
  write_key_code(image.data() + layerOffset, idx, code);
}

int solva_read_memory(HidInterfaceList device, const std::uint8_t* pin, std::uint8_t* image,
                      std::uint8_t& status) {
  int result = 0;
  for (int block = 0; block < CONFIG_BLOCK_COUNT; ++block) {
    ConfigResponse answer{};
    result = solva_read_block(device, static_cast<std::uint8_t>(block), pin, answer.data());
    status = answer[RESPONSE_STATUS];
    if (status != CHIP_OK) {
      trace_number(block, "Block num: ");
      char line[64];
      std::snprintf(line, sizeof line, "%s%02X\r\n", "solva_read_block() error: ", status);
      debug_output(line);
    }
    // The row takes the answer's data whatever came back: a block that got
    // no answer leaves the zeros of the cleared buffer.
    std::memcpy(image + block * CONFIG_BLOCK_SIZE, answer.data() + RESPONSE_DATA,
                CONFIG_BLOCK_SIZE);
    if (result == 0) return -1;
    // A refused block ends the transfer: the rest of the image cannot be
    // trusted, and the refusal must reach the caller.
    if (status != CHIP_OK) return result;
  }
  return result;
}

int mirl_write_memory(HidInterfaceList device, const std::uint8_t* pin, const std::uint8_t* image,
                      std::uint8_t& status) {
  std::uint8_t blockStatus = CHIP_OK;
  int result = 0;
  for (int block = 0; block < CONFIG_BLOCK_COUNT; ++block) {
    result = solva_write_block(device, static_cast<std::uint8_t>(block), pin,
                               image + block * CONFIG_BLOCK_SIZE, blockStatus);
    if (result == 0) {
      trace_text("Write Error", "mirl_write_memory: ");
      status = blockStatus;
      return -1;
    }
    if (blockStatus != CHIP_OK) break;
  }
  status = blockStatus;
  return result;
}

}  // namespace chip
