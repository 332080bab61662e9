// Reading a HID report descriptor for the lengths and usage the device link
// asks for.
//
// hidraw hands out the raw report descriptor; the lengths a report buffer
// needs are worked out from its main items. Each kind of report (input,
// output, feature) gets the byte length of its largest report plus the one
// report-ID byte that leads every report buffer: unnumbered reports get a
// report-ID byte of 0 in front, numbered reports already carry their ID.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/hid/hid_platform.h"

namespace hid {

struct DescriptorSummary {
  // Usage page and usage of the first top-level collection; report lengths
  // including the report-ID byte, 0 for a kind the descriptor has no report of.
  Caps caps;
  // True when the descriptor declares report IDs: reports then arrive with
  // their ID as the first byte.
  bool numberedReports = false;
};

// nullopt when the descriptor is malformed: an item runs past the end, a
// report ID of 0, a Pop without a Push, or a report longer than 65535 bytes.
std::optional<DescriptorSummary> parseReportDescriptor(std::span<const std::uint8_t> bytes);

}  // namespace hid
