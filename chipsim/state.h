// Everything a simulation holds: the chips, the other HID devices beside
// them and the reports the chips received. The state file stores exactly this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chipsim/chip.h"

namespace chipsim {

// A HID device beside the chips (a mouse, a keyboard of another maker).
struct OtherDevice {
  std::uint16_t vendorId = 0x0001;
  std::uint16_t productId = 0x0001;
  std::uint16_t versionNumber = 0x0100;
  std::string product = "HID device";
  // Listed just before the interfaces of chip `beforeChip` (0: first of
  // all; the chip count: after every chip).
  std::size_t beforeChip = 0;
  OpenMode open = OpenMode::Normal;

  bool operator==(const OtherDevice&) const = default;
};

// A report one of the chips' interfaces received, as written.
struct ReceivedReport {
  std::size_t chip = 0;
  std::size_t interface = 0;
  Report report{};

  bool operator==(const ReceivedReport&) const = default;
};

// The received reports a state file keeps: the most recent ones, enough
// for several whole programming runs (about 260 reports each). Older ones
// are dropped and only counted.
inline constexpr std::size_t kReceivedKept = 2048;
// The dropped count stops here (19 decimal digits).
inline constexpr std::uint64_t kMaxDroppedCount = 9'999'999'999'999'999'999ull;

// Everything the state file holds.
struct State {
  // The PIN an erase leaves.
  Pin defaultPin = kDefaultPin;
  std::vector<OtherDevice> devices;
  std::vector<Chip> chips;
  // Oldest first.
  std::vector<ReceivedReport> received;
  // Received reports dropped before the oldest one in `received`.
  std::uint64_t receivedDropped = 0;

  bool operator==(const State&) const = default;
};

// A chip in the erased state on pair A, with serial number index + 1.
Chip numberedChip(std::size_t index);

// The state a missing state file is created with: chip 0 on pair A.
State defaultState();

// Drops the oldest received reports beyond the newest `keep`, adding them to
// the dropped count.
void dropOldReceived(State& state, std::size_t keep = kReceivedKept);

}  // namespace chipsim
