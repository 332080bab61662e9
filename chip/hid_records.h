// The records through which both programs hold an opened chip.
//
// HidInterfaceList is the console programmer's set of 16 interface records;
// HidDevice is the editor's, the same records behind a header. A HidDevice
// passed where a HidInterfaceList is taken is copied down to its records, so
// one command function serves both programs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/hid/hid_platform.h"

namespace chip {

inline constexpr int MAX_INTERFACES = 16;
inline constexpr int INTERFACES_PER_CHIP = 6;
inline constexpr int READ_ATTEMPTS = 16;
inline constexpr int READ_TIMEOUT_MS = 5000;

inline constexpr const char* CONFIG_INTERFACE_NAME = "ConfigInterface";

// One HID interface of the chip. Handles are plain numbers: copying a record
// copies them, destroying one closes nothing.
struct HidInterface {
  std::string product;
  // The interface's path as the search met it; empty until a search filled
  // the record. Tells one chip's interface from another's of the same pair.
  std::string path;
  // Why the interface did not open for reading and writing (an errno
  // value; it was then opened query-only); 0 when it did.
  int readWriteError = 0;
  hid::Caps caps;
  hid::Handle readHandle = hid::kInvalidHandle;
  hid::Handle writeHandle = hid::kInvalidHandle;
};

struct HidInterfaceList {
  std::array<HidInterface, MAX_INTERFACES> interfaces;
};

struct HidDevice : HidInterfaceList {
  std::uint16_t vendorId = 0;
  std::uint16_t productId = 0;
  std::string interfaceName = CONFIG_INTERFACE_NAME;
};

}  // namespace chip
