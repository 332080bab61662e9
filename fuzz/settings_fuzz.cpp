// The settings reader on arbitrary text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chip/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> errors;
  // Pointer and size keep embedded NUL bytes; the errors go unchecked, so only a crash counts as
  // failure.
  chip::parse_settings(std::string(reinterpret_cast<const char*>(data), size), errors);
  return 0;
}
