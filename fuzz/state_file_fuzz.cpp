// The simulated chip's state-file parser on arbitrary text, and its writer
// on whatever the parser accepts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chipsim/state_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const chipsim::ParsedState parsed = chipsim::parseStateText(std::string(reinterpret_cast<const char*>(data), size));
  if (!parsed.errors.empty()) return 0;
  // What the writer makes of an accepted state reads back as that state.
  const chipsim::ParsedState again = chipsim::parseStateText(chipsim::formatStateText(parsed.state));
  if (!again.errors.empty() || !(again.state == parsed.state)) std::abort();
  return 0;
}
