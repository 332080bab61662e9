// Writing a State as state-file text.
#include <algorithm>
#include <sstream>

#include "chipsim/hex_text.h"
#include "chipsim/state_file.h"
#include "chipsim/state_file_words.h"

namespace chipsim {
namespace {

template <std::size_t N>
std::string hex(const std::array<std::uint8_t, N>& bytes) {
  return hexBytes(bytes.data(), N);
}

// Pairs A and B are written by letter, as chipPair in the parser reads them; any other pair is
// written as two four-digit hex ids joined by a colon.
std::string pairText(std::uint16_t vendorId, std::uint16_t productId) {
  if (vendorId == kPairVendor && productId == kPairAProduct) return "A";
  if (vendorId == kPairVendor && productId == kPairBProduct) return "B";
  return hexNumber(vendorId, 4) + ":" + hexNumber(productId, 4);
}

// Blocks that are entirely 0xFF are left out of the file; a reader starts each chip from an erased
// numberedChip and so gets them back.
bool erasedBlock(const std::uint8_t* block) {
  for (std::size_t i = 0; i < kBlockSize; ++i) {
    if (block[i] != 0xFF) return false;
  }
  return true;
}

void formatDevice(std::ostream& out, std::size_t index, const OtherDevice& device) {
  out << "\n[device " << index << "]\n"
      << "id = " << hexNumber(device.vendorId, 4) << ":" << hexNumber(device.productId, 4) << "\n"
      << "version = " << hexNumber(device.versionNumber, 4) << "\n"
      << "product = " << device.product << "\n"
      << "before_chip = " << device.beforeChip << "\n"
      << "open = " << openModeWord(device.open) << "\n";
}

void formatFault(std::ostream& out, const Fault& fault) {
  out << "fault = " << faultKindWord(fault.kind);
  // The status byte appears only for status faults, matching the word layout the parser's fault()
  // expects, e.g. "status 4 block 12".
  if (fault.kind == Fault::Kind::Status) out << " " << unsigned{fault.status};
  out << " " << faultTriggerWord(fault.trigger) << " " << fault.number << "\n";
}

void formatChip(std::ostream& out, std::size_t index, const Chip& chip) {
  out << "\n[chip " << index << "]\n"
      << "pair = " << pairText(chip.vendorId, chip.productId) << "\n"
      << "version = " << hexNumber(chip.versionNumber, 4) << "\n"
      << "serial = " << hexNumber(chip.serial, 8) << "\n"
      << "pin = " << hex(chip.pin) << "\n"
      << "custom_data = " << hex(chip.customData) << "\n"
      << "options = " << hex(chip.options) << "\n"
      << "mouse = " << hex(chip.mouse) << "\n"
      << "debounce = " << hexNumber(chip.debounce, 2) << "\n"
      << "lock_state = " << hex(chip.lockState) << "\n"
      << "erase_counter = " << chip.eraseCounter << "\n"
      << "reports = " << chip.reportsReceived << "\n"
      << "config_interface = " << (chip.configInterface ? std::to_string(*chip.configInterface) : std::string("none"))
      << "\n";
  for (std::size_t r = 0; r < kInterfacesPerChip; ++r) {
    const InterfaceSetup& setup = chip.interfaces[r];
    // Only open modes other than Normal and product names that are set are written; the rest are
    // left to the reader's defaults.
    if (setup.open != OpenMode::Normal) out << "interface " << r << " open = " << openModeWord(setup.open) << "\n";
    if (setup.product) out << "interface " << r << " product = " << *setup.product << "\n";
  }
  out << "matrix = " << (chip.matrixOn ? "on" : "off") << "\n";
  // One line per queued matrix report, oldest first; a set with no keys yields "matrix_report ="
  // with nothing after it.
  for (const KeySet& keys : chip.matrixReports) {
    out << "matrix_report =";
    for (std::uint16_t key : keys) out << " " << key;
    out << "\n";
  }
  for (const Fault& fault : chip.faults) formatFault(out, fault);
  // Block lines come last, in block order, though the parser accepts them in any order.
  for (std::size_t b = 0; b < kBlockCount; ++b) {
    const std::uint8_t* block = chip.image.data() + b * kBlockSize;
    if (!erasedBlock(block)) out << "block " << b << " = " << hexBytes(block, kBlockSize) << "\n";
  }
}

}  // namespace

std::string formatStateText(const State& state) {
  std::ostringstream out;
  // The counts come before any section because the parser refuses a [chip n] or [device n] whose
  // index is past the count read so far.
  out << "# Simulated Solvane chips; the format is described in docs/simulated-chip.md.\n"
      << "default_pin = " << hex(state.defaultPin) << "\n"
      << "chips = " << state.chips.size() << "\n"
      << "devices = " << state.devices.size() << "\n";
  for (std::size_t d = 0; d < state.devices.size(); ++d) formatDevice(out, d, state.devices[d]);
  for (std::size_t c = 0; c < state.chips.size(); ++c) formatChip(out, c, state.chips[c]);
  // Only the newest kReceivedKept reports; the older ones are counted.
  const std::size_t first = state.received.size() > kReceivedKept ? state.received.size() - kReceivedKept : 0;
  // Example: with 3000 received reports and receivedDropped 10, first is 952 and the file says
  // dropped = 962, capped at kMaxDroppedCount.
  const std::uint64_t dropped = std::min<std::uint64_t>(kMaxDroppedCount, state.receivedDropped + first);
  out << "\n[received]\n";
  // A zero count is left out; a parsed state's receivedDropped starts at 0.
  if (dropped > 0) out << "dropped = " << dropped << "\n";
  for (std::size_t r = first; r < state.received.size(); ++r) {
    const ReceivedReport& report = state.received[r];
    // Each line holds the chip, the interface and the 65 report bytes as 130 hex digits, the form
    // receivedKey reads back.
    out << "received = " << report.chip << " " << report.interface << " " << hex(report.report) << "\n";
  }
  return out.str();
}

}  // namespace chipsim
