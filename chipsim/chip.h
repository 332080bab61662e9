// The simulated chip: its memory, identity, lock state and the way it is
// presented on the bus (six HID interfaces, one of them the configuration
// interface), with the faults it is set to show.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace chipsim {

inline constexpr std::size_t kReportSize = 65;
inline constexpr std::size_t kBlockSize = 32;
inline constexpr std::size_t kBlockCount = 248;
inline constexpr std::size_t kImageSize = kBlockSize * kBlockCount;  // 7936
inline constexpr std::size_t kPinSize = 8;
inline constexpr std::size_t kCustomDataSize = 16;
inline constexpr std::size_t kOptionsSize = 25;
inline constexpr std::size_t kMouseSize = 16;
inline constexpr std::size_t kInterfacesPerChip = 6;
inline constexpr std::size_t kKeyCount = 384;
inline constexpr std::uint8_t kNoDebounce = 0xFF;
inline constexpr std::uint16_t kDefaultVersion = 0x1026;

using Report = std::array<std::uint8_t, kReportSize>;
using Pin = std::array<std::uint8_t, kPinSize>;

// The PIN an erased chip has: 3A5C7E91B2D4068A.
inline constexpr Pin kDefaultPin{0x3A, 0x5C, 0x7E, 0x91, 0xB2, 0xD4, 0x06, 0x8A};

// The two vendor/product pairs the chip is built with.
inline constexpr std::uint16_t kPairVendor = 0x1209;
inline constexpr std::uint16_t kPairAProduct = 0x0001;
inline constexpr std::uint16_t kPairBProduct = 0x0002;

// How an interface answers an open: normally, for query only (a read-write
// open fails), or not at all.
enum class OpenMode { Normal, QueryOnly, None };

// What the chip does wrong, and when.
struct Fault {
  enum class Kind {
    NoAnswer,  // the report is taken but not carried out and not answered
    NoWrite,   // the report is refused: the write reports 0 bytes
    Status,    // the report is not carried out; the answer carries `status`
  };
  enum class Trigger {
    Report,   // the Nth report (counting from 1) the configuration interface receives
    Command,  // every report with this command code
    Block,    // every block read or write (commands 1 and 2) of this block number
  };
  Kind kind = Kind::NoAnswer;
  std::uint8_t status = 0;
  Trigger trigger = Trigger::Report;
  std::uint32_t number = 0;

  bool operator==(const Fault&) const = default;
};

struct InterfaceSetup {
  OpenMode open = OpenMode::Normal;
  // Replaces the interface's own product string when set.
  std::optional<std::string> product;

  bool operator==(const InterfaceSetup&) const = default;
};

// One key-matrix report: the indices (0..383) of the keys held down.
using KeySet = std::vector<std::uint16_t>;

struct Chip {
  // Bus identity.
  std::uint16_t vendorId = kPairVendor;
  std::uint16_t productId = kPairAProduct;
  std::uint16_t versionNumber = kDefaultVersion;
  std::uint32_t serial = 1;

  // Memory. A new chip is in the erased state.
  std::array<std::uint8_t, kImageSize> image;
  Pin pin = kDefaultPin;
  std::array<std::uint8_t, kCustomDataSize> customData;
  std::array<std::uint8_t, kOptionsSize> options;
  std::array<std::uint8_t, kMouseSize> mouse;
  std::uint8_t debounce = kNoDebounce;
  // FF FF: not secured; any other pair: secured.
  std::array<std::uint8_t, 2> lockState{0xFF, 0xFF};
  std::uint16_t eraseCounter = 0;

  // Key-matrix reports: sent one per read while the matrix is on; each one
  // sent is taken off the front.
  bool matrixOn = false;
  std::deque<KeySet> matrixReports;

  // Reports its configuration interface has received (fault trigger count).
  std::uint32_t reportsReceived = 0;

  // Which of the six records carries "ConfigInterface"; nullopt: none.
  std::optional<std::size_t> configInterface = 2;
  std::array<InterfaceSetup, kInterfacesPerChip> interfaces;
  std::vector<Fault> faults;

  Chip();
  bool secured() const { return lockState[0] != 0xFF || lockState[1] != 0xFF; }
  // The product string record `index` (0..5) shows.
  std::string productString(std::size_t index) const;

  bool operator==(const Chip&) const = default;
};

// The lock state CMD_SET_LOCK leaves.
inline constexpr std::array<std::uint8_t, 2> kLockedState{0x00, 0x00};

// The product string of the configuration interface.
inline constexpr const char* kConfigInterfaceName = "ConfigInterface";

// Puts the chip's memory in the erased state: image, custom data, options,
// mouse block all 0xFF, no debounce, not secured, the PIN `defaultPin`.
// The erase counter is left alone.
void eraseMemory(Chip& chip, const Pin& defaultPin);

}  // namespace chipsim
