// Names for the cases of a parameterised test: stable from build to build and
// readable in a log, so a failed case can be run again by its name. Each name
// starts with the case's index, two digits, which keeps the names unique.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace testsupport {

// "<index>_<word><value as hex digits>", e.g. CaseName(3, "Code", 0x203, 4) is
// "03_Code0203".
inline std::string CaseName(std::size_t index, std::string_view word, unsigned value, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%02zu_", index);
  std::string name = text;
  name += word;
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return name + text;
}

// "<index>_<text>" with the letters and digits of text kept and each run of
// anything else as one "_", at most 40 characters of it.
inline std::string CaseName(std::size_t index, std::string_view text) {
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "%02zu_", index);
  std::string name = prefix;
  for (char c : text) {
    if (name.size() >= std::strlen(prefix) + 40) break;
    const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (kept)
      name += c;
    else if (name.back() != '_')
      name += '_';
  }
  while (name.size() > std::strlen(prefix) && name.back() == '_') name.pop_back();
  return name;
}

}  // namespace testsupport
