// Reading state-file text into a State.
#include <algorithm>
#include <string_view>
#include <vector>

#include "chipsim/hex_text.h"
#include "chipsim/state_file.h"
#include "chipsim/state_file_words.h"

namespace chipsim {
namespace {

// The largest value the "chips" key accepts; "devices" stops at kMaxDevices.
constexpr std::size_t kMaxChips = 3;
constexpr std::size_t kMaxDevices = 64;

std::string_view trim(std::string_view text) {
  // Carriage returns are trimmed too, so lines ending in "\r\n" read like plain ones.
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t pos = 0;
  while (true) {
    pos = text.find_first_not_of(" \t", pos);
    if (pos == std::string_view::npos) break;
    // A word runs to the next space or tab, or to the end of the text.
    const auto end = std::min(text.find_first_of(" \t", pos), text.size());
    out.push_back(text.substr(pos, end - pos));
    pos = end;
  }
  return out;
}

template <std::size_t N>
bool hexField(std::string_view value, std::array<std::uint8_t, N>& out) {
  return parseHexBytes(value, out.data(), N);
}

template <typename T>
bool hexValue(std::string_view value, std::size_t digits, T& out) {
  // The caller's digit count bounds the number, e.g. 4 digits stay within 0xFFFF for 16-bit ids,
  // so the cast keeps every digit.
  std::uint32_t number = 0;
  if (!parseHexNumber(value, digits, number)) return false;
  out = static_cast<T>(number);
  return true;
}

bool idPair(std::string_view value, std::uint16_t& vendorId, std::uint16_t& productId) {
  // Splits at the first colon; each side is 1 to 4 hex digits with an optional "0x".
  const auto colon = value.find(':');
  if (colon == std::string_view::npos) return false;
  return hexValue(value.substr(0, colon), 4, vendorId) && hexValue(value.substr(colon + 1), 4, productId);
}

bool chipPair(std::string_view value, Chip& chip) {
  if (value == "A" || value == "B") {
    chip.vendorId = kPairVendor;
    chip.productId = value == "A" ? kPairAProduct : kPairBProduct;
    return true;
  }
  return idPair(value, chip.vendorId, chip.productId);
}

bool keySet(std::string_view value, KeySet& out) {
  // An empty value gives an empty set: a queued matrix report with no key held.
  for (std::string_view word : words(value)) {
    std::uint32_t key = 0;
    if (!parseDecimal(word, kKeyCount - 1, key)) return false;
    out.push_back(static_cast<std::uint16_t>(key));
  }
  return true;
}

// A decimal count of 1 to 19 digits, at most kMaxDroppedCount.
bool droppedCount(std::string_view value, std::uint64_t& out) {
  // Nineteen decimal digits never overflow 64 bits, and the largest 19-digit number is
  // kMaxDroppedCount itself, so no range test is needed.
  if (value.empty() || value.size() > 19) return false;
  std::uint64_t count = 0;
  for (char c : value) {
    if (c < '0' || c > '9') return false;
    count = count * 10 + static_cast<std::uint64_t>(c - '0');
  }
  out = count;
  return true;
}

// "no_answer report 5", "no_write command 3", "status 4 block 12".
bool fault(std::string_view value, Fault& out) {
  const auto w = words(value);
  if (w.empty()) return false;
  const auto kind = parseFaultKind(w[0]);
  if (!kind) return false;
  out.kind = *kind;
  std::size_t next = 1;
  if (out.kind == Fault::Kind::Status) {
    std::uint32_t status = 0;
    if (w.size() < 2 || !parseDecimal(w[1], 255, status)) return false;
    out.status = static_cast<std::uint8_t>(status);
    next = 2;
  }
  // Exactly a trigger word and its number must follow: "status 4 block 12" has four words, so next
  // is 2 and the number is w[3].
  if (w.size() != next + 2) return false;
  const auto trigger = parseFaultTrigger(w[next]);
  if (!trigger) return false;
  out.trigger = *trigger;
  return parseDecimal(w[next + 1], 0xFFFFFFFFu, out.number);
}

// Starts from the default state, so a file that names no chip count
// describes one chip.
class Parser {
 public:
  Parser() { result_.state = defaultState(); }

  ParsedState run(const std::string& text) {
    std::size_t start = 0;
    // Using <= handles a last line without a newline; a trailing newline just adds one empty line,
    // which parseLine skips.
    while (start <= text.size()) {
      auto end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      ++line_;
      parseLine(trim(std::string_view(text).substr(start, end - start)));
      start = end + 1;
    }
    // Keeps the newest kReceivedKept received lines, however many the file has, and adds the rest
    // to the dropped count read from "dropped".
    dropOldReceived(result_.state);
    return std::move(result_);
  }

 private:
  // Skip: the lines of a section that was refused, up to the next one.
  enum class Section { Global, Device, Chip, Received, Skip };

  void error(const std::string& message) { result_.errors.push_back("line " + std::to_string(line_) + ": " + message); }

  void parseLine(std::string_view text) {
    // A comment must start the line after trimming; a '#' later in a line is part of the value.
    if (text.empty() || text.front() == '#') return;
    if (text.front() == '[') return parseSection(text);
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) return error("expected \"key = value\"");
    // Keys may be several words, as in "interface 2 open"; they are rejoined with single spaces
    // only for messages.
    const auto key = words(text.substr(0, equals));
    const auto value = trim(text.substr(equals + 1));
    if (key.empty()) return error("missing key before \"=\"");
    bool known = false;
    bool valid = true;
    switch (section_) {
      case Section::Global:
        valid = globalKey(key, value, known);
        break;
      case Section::Device:
        valid = deviceKey(key, value, known);
        break;
      case Section::Chip:
        valid = chipKey(key, value, known);
        break;
      case Section::Received:
        valid = receivedKey(key, value, known);
        break;
      // Lines inside a refused section get no message of their own; the section line already
      // reported the error.
      case Section::Skip:
        return;
    }
    std::string name(key[0]);
    for (std::size_t i = 1; i < key.size(); ++i) name += " " + std::string(key[i]);
    if (!known) return error("unknown key \"" + name + "\" here");
    if (!valid) error("bad value for \"" + name + "\": \"" + std::string(value) + "\"");
  }

  void parseSection(std::string_view text) {
    // text is non-empty here since it starts with '['; a lone "[" fails this test.
    if (text.back() != ']') return error("a section line ends with \"]\"");
    const auto w = words(text.substr(1, text.size() - 2));
    if (w.size() == 1 && w[0] == "received") {
      section_ = Section::Received;
      return;
    }
    std::uint32_t index = 0;
    // Section numbers go up to 0xFFFF; larger ones, extra words or other names count as unknown
    // sections.
    if (w.size() != 2 || !parseDecimal(w[1], 0xFFFF, index) || (w[0] != "chip" && w[0] != "device")) {
      return error("unknown section \"" + std::string(text) + "\"");
    }
    const bool chip = w[0] == "chip";
    const std::size_t count = chip ? result_.state.chips.size() : result_.state.devices.size();
    // Counts must come first: "[chip 1]" before "chips = 2" finds the default single chip and is
    // refused, and its lines are skipped.
    if (index >= count) {
      section_ = Section::Skip;
      return error(std::string(w[0]) + " " + std::to_string(index) + " is past the count (" +
                   (chip ? "chips" : "devices") + " = " + std::to_string(count) + ")");
    }
    section_ = chip ? Section::Chip : Section::Device;
    index_ = index;
  }

  bool globalKey(const std::vector<std::string_view>& key, std::string_view value, bool& known) {
    // Multi-word keys leave known false and so end as an unknown key.
    if (key.size() != 1) return true;
    State& state = result_.state;
    std::uint32_t count = 0;
    known = true;
    if (key[0] == "default_pin") return hexField(value, state.defaultPin);
    if (key[0] == "chips") {
      if (!parseDecimal(value, kMaxChips, count)) return false;
      // Rebuilds every chip as a freshly numbered one, so anything set in an earlier [chip]
      // section is lost.
      state.chips.clear();
      for (std::size_t c = 0; c < count; ++c) state.chips.push_back(numberedChip(c));
      return true;
    }
    if (key[0] == "devices") {
      if (!parseDecimal(value, kMaxDevices, count)) return false;
      // Likewise resets every device to the defaults.
      state.devices.assign(count, OtherDevice{});
      return true;
    }
    known = false;
    return true;
  }

  bool deviceKey(const std::vector<std::string_view>& key, std::string_view value, bool& known) {
    if (key.size() != 1) return true;
    // index_ was checked against the count in parseSection, and the counts cannot change
    // afterwards because no section line leads back to Global.
    OtherDevice& device = result_.state.devices[index_];
    known = true;
    std::uint32_t number = 0;
    if (key[0] == "id") return idPair(value, device.vendorId, device.productId);
    if (key[0] == "version") return hexValue(value, 4, device.versionNumber);
    if (key[0] == "product") {
      device.product = std::string(value);
      return true;
    }
    if (key[0] == "before_chip") {
      if (!parseDecimal(value, 0xFFFF, number)) return false;
      device.beforeChip = number;
      return true;
    }
    if (key[0] == "open") return openMode(value, device.open);
    known = false;
    return true;
  }

  static bool openMode(std::string_view value, OpenMode& out) {
    const auto mode = parseOpenMode(value);
    if (mode) out = *mode;
    return mode.has_value();
  }

  bool chipKey(const std::vector<std::string_view>& key, std::string_view value, bool& known) {
    Chip& chip = result_.state.chips[index_];
    std::uint32_t number = 0;
    known = true;
    if (key.size() == 2 && key[0] == "block") {
      // Block n fills the image from byte n * kBlockSize; lines may come in any order, and a later
      // line for the same block overwrites it.
      if (!parseDecimal(key[1], kBlockCount - 1, number)) return false;
      return parseHexBytes(value, chip.image.data() + number * kBlockSize, kBlockSize);
    }
    if (key.size() == 3 && key[0] == "interface") {
      if (!parseDecimal(key[1], kInterfacesPerChip - 1, number)) return false;
      InterfaceSetup& setup = chip.interfaces[number];
      if (key[2] == "open") return openMode(value, setup.open);
      if (key[2] == "product") {
        setup.product = std::string(value);
        return true;
      }
    }
    // Also reached by an "interface" key whose third word is neither open nor product.
    if (key.size() != 1) {
      known = false;
      return true;
    }
    const std::string_view name = key[0];
    if (name == "pair") return chipPair(value, chip);
    if (name == "version") return hexValue(value, 4, chip.versionNumber);
    // Up to 8 hex digits, the full 32-bit serial.
    if (name == "serial") return hexValue(value, 8, chip.serial);
    if (name == "pin") return hexField(value, chip.pin);
    if (name == "custom_data") return hexField(value, chip.customData);
    if (name == "options") return hexField(value, chip.options);
    if (name == "mouse") return hexField(value, chip.mouse);
    if (name == "debounce") return hexValue(value, 2, chip.debounce);
    if (name == "lock_state") return hexField(value, chip.lockState);
    if (name == "erase_counter") {
      if (!parseDecimal(value, 0xFFFF, number)) return false;
      chip.eraseCounter = static_cast<std::uint16_t>(number);
      return true;
    }
    // The per-chip count of configuration reports that report-number faults are compared against.
    if (name == "reports") return parseDecimal(value, 0xFFFFFFFFu, chip.reportsReceived);
    if (name == "config_interface") {
      // "none" leaves the chip with no configuration interface.
      if (value == "none") {
        chip.configInterface.reset();
        return true;
      }
      if (!parseDecimal(value, kInterfacesPerChip - 1, number)) return false;
      chip.configInterface = number;
      return true;
    }
    if (name == "matrix") {
      if (value != "on" && value != "off") return false;
      chip.matrixOn = value == "on";
      return true;
    }
    if (name == "matrix_report") {
      KeySet keys;
      if (!keySet(value, keys)) return false;
      // Each line queues one more matrix report, in file order.
      chip.matrixReports.push_back(std::move(keys));
      return true;
    }
    if (name == "fault") {
      Fault parsed;
      if (!fault(value, parsed)) return false;
      // Faults keep their file order, which decides which one findFault returns first.
      chip.faults.push_back(parsed);
      return true;
    }
    known = false;
    return true;
  }

  // "received = <chip> <interface> <130 hex digits>", "dropped = <count>".
  bool receivedKey(const std::vector<std::string_view>& key, std::string_view value, bool& known) {
    known = key.size() == 1 && (key[0] == "received" || key[0] == "dropped");
    if (!known) return true;
    if (key[0] == "dropped") return droppedCount(value, result_.state.receivedDropped);
    const auto w = words(value);
    std::uint32_t chip = 0;
    std::uint32_t interface = 0;
    ReceivedReport report;
    // With no chips this wraps to the largest value, but the empty() test ahead of parseDecimal
    // refuses the line first.
    const auto lastChip = static_cast<std::uint32_t>(result_.state.chips.size()) - 1;
    if (w.size() != 3 || result_.state.chips.empty() || !parseDecimal(w[0], lastChip, chip) ||
        !parseDecimal(w[1], kInterfacesPerChip - 1, interface) ||
        !parseHexBytes(w[2], report.report.data(), kReportSize)) {
      return false;
    }
    report.chip = chip;
    report.interface = interface;
    result_.state.received.push_back(report);
    return true;
  }

  ParsedState result_;
  // Starts in Global and never returns there, since no section line selects it.
  Section section_ = Section::Global;
  // Index of the current chip or device, meaningful only while section_ is Chip or Device.
  std::size_t index_ = 0;
  // Number of the line being parsed, counting from 1 once run() begins.
  std::size_t line_ = 0;
};

}  // namespace

ParsedState parseStateText(const std::string& text) {
  // A fresh Parser on each call, so no state carries over between texts.
  Parser parser;
  return parser.run(text);
}

}  // namespace chipsim
