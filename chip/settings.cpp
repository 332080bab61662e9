/*
 * Loads the settings. settings() runs load() once; load finds the file through settings_path,
 * reads it with a size bound in read_settings_file and parses it with parse_settings over the
 * built-in defaults. Each problem becomes one line on stderr. The parsers write a setting only
 * after its whole value has parsed, so a bad value keeps the default.
 */
#include "chip/settings.h"

#include <cstdlib>
#include <iostream>
#include <sstream>

#include "chip/hex_digits.h"
#include "platform/file/bounded_read.h"
#include "platform/file/escaped_text.h"

namespace chip {
namespace {

std::string trim(const std::string& text) {
  // Carriage returns are trimmed too, so lines from a file with CR LF endings parse like LF ones.
  const auto begin = text.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return {};
  const auto end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

// Exactly `digits` ASCII hex digits.
bool parseHex(const std::string& text, std::size_t digits, std::uint64_t& value) {
  if (text.size() != digits) return false;
  value = 0;
  for (char c : text) {
    const int v = hex_digit_value(c);
    if (v < 0) return false;
    value = value << 4 | static_cast<std::uint64_t>(v);
  }
  return true;
}

bool parsePair(const std::string& text, VendorProductPair& pair) {
  const auto colon = text.find(':');
  if (colon == std::string::npos) return false;
  std::uint64_t vendor = 0;
  std::uint64_t product = 0;
  // Both halves must be exactly four hex digits: "1209:0001" passes, while "1209:1" and
  // "1209:0001:0" fail.
  if (!parseHex(text.substr(0, colon), 4, vendor) || !parseHex(text.substr(colon + 1), 4, product))
    return false;
  pair = {static_cast<std::uint16_t>(vendor), static_cast<std::uint16_t>(product)};
  return true;
}

bool parsePin(const std::string& text, Pin& pin) {
  if (text.size() != 16) return false;
  Pin parsed{};
  for (std::size_t i = 0; i < parsed.size(); ++i) {
    std::uint64_t byte = 0;
    // Digit pairs in text order become bytes 0 to 7, so "3A5C..." gives 0x3A, 0x5C and so on.
    if (!parseHex(text.substr(2 * i, 2), 2, byte)) return false;
    parsed[i] = static_cast<std::uint8_t>(byte);
  }
  pin = parsed;
  return true;
}

Settings load() {
  const std::string path = settings_path();
  std::vector<std::string> errors;
  Settings loaded = read_settings_file(path, errors);
  // The path as a name the user gave: one line whatever it holds.
  for (const auto& error : errors) std::cerr << files::escapedText(path) << ": " << error << '\n';
  return loaded;
}

}  // namespace

Settings parse_settings(const std::string& text, std::vector<std::string>& errors) {
  Settings result;
  std::istringstream lines(text);
  std::string line;
  // Every line is counted, blank and comment lines included, so the numbers in the errors match
  // the file.
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    const std::string content = trim(line);
    // A '#' starts a comment only as the first non-blank character; later in a line it is part of
    // the value.
    if (content.empty() || content[0] == '#') continue;
    const auto equals = content.find('=');
    const std::string where = "line " + std::to_string(number) + ": ";
    if (equals == std::string::npos) {
      errors.push_back(where + "expected key = value");
      continue;
    }
    const std::string key = trim(content.substr(0, equals));
    const std::string value = trim(content.substr(equals + 1));
    bool ok = true;
    // A key given twice takes the value of its later valid line.
    if (key == "pair_a") {
      ok = parsePair(value, result.pairA);
    } else if (key == "pair_b") {
      ok = parsePair(value, result.pairB);
    } else if (key == "default_pin") {
      ok = parsePin(value, result.defaultPin);
    } else {
      errors.push_back(where + "unknown setting \"" + key + "\"");
      continue;
    }
    if (!ok) errors.push_back(where + "invalid value for " + key + ": \"" + value + "\"");
  }
  return result;
}

Settings read_settings_file(const std::string& path, std::vector<std::string>& errors) {
  const files::BoundedRead file = files::readRegularFile(path, MAX_SETTINGS_FILE_SIZE);
  // A missing file is not an error: the defaults are used and nothing is reported.
  if (file.outcome == files::ReadOutcome::Missing) return Settings{};
  if (file.outcome != files::ReadOutcome::Read) {
    errors.push_back(files::readFailureText(file, MAX_SETTINGS_FILE_SIZE) +
                     "; the built-in settings are used");
    return Settings{};
  }
  return parse_settings(file.content, errors);
}

std::string settings_path() {
  // A variable that is set but empty counts as unset.
  if (const char* explicitPath = std::getenv("SOLVA_SETTINGS"); explicitPath && *explicitPath)
    return explicitPath;
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
    return std::string(config) + "/solva/settings.conf";
  // Without HOME the path is relative to the working directory.
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.config/solva/settings.conf";
}

const Settings& settings() {
  // This is initialised on the first call only, so a file changed later is not read again; C++
  // makes the one-time initialisation thread-safe.
  static const Settings loaded = load();
  return loaded;
}

}  // namespace chip
