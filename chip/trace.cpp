/*
 * Formats diagnostic lines and passes each one to debug_output; trace_hex_dump writes one 32-byte
 * block as hex pairs.
 */
#include "chip/trace.h"

#include <cstdio>

#include "chip/config_image.h"
#include "chip/debug_output.h"

namespace chip {

void trace_text(std::string text, std::string prefix) { debug_output(prefix + text + "\r\n"); }

void trace_number(int value, std::string prefix) {
  debug_output(prefix + std::to_string(value) + "\r\n");
}

void trace_hex_dump(const std::uint8_t* row, std::string prefix) {
  std::string line = std::move(prefix);
  // Room for "ff " and the terminating NUL.
  char pair[4];
  for (int i = 0; i < CONFIG_BLOCK_SIZE; ++i) {
    std::snprintf(pair, sizeof pair, "%02x ", row[i]);
    line += pair;
  }
  line += '\n';
  debug_output(line);
}

}  // namespace chip
