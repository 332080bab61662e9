/*
 * Walks a HID report descriptor item by item, keeping the Global state (with a Push/Pop stack) and
 * the first Usage since the last main item, and adds the bits each Input, Output or Feature item
 * brings to its kind and report ID. The first top-level Collection fixes the usage page and usage;
 * later or nested collections only move the depth. After the walk, the largest report of each kind
 * becomes a byte length with the report-ID byte added. A truncated item, a bad report ID, an
 * unmatched Pop or an oversized report ends the walk with nullopt.
 */
#include "platform/hid/hidraw/report_descriptor.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace hid {
namespace {

// Item types and tags of the short items this parser acts on.
constexpr unsigned kTypeMain = 0;
constexpr unsigned kTypeGlobal = 1;
constexpr unsigned kTypeLocal = 2;

constexpr unsigned kMainInput = 0x8;
constexpr unsigned kMainOutput = 0x9;
constexpr unsigned kMainCollection = 0xA;
constexpr unsigned kMainFeature = 0xB;
constexpr unsigned kMainEndCollection = 0xC;

constexpr unsigned kGlobalUsagePage = 0x0;
constexpr unsigned kGlobalReportSize = 0x7;
constexpr unsigned kGlobalReportId = 0x8;
constexpr unsigned kGlobalReportCount = 0x9;
constexpr unsigned kGlobalPush = 0xA;
constexpr unsigned kGlobalPop = 0xB;

constexpr unsigned kLocalUsage = 0x0;

// A long item is this prefix, a data-size byte and a tag byte, then the data.
constexpr std::uint8_t kLongItemPrefix = 0xFE;

// A report buffer holds at most 65535 bytes, one of them the report-ID byte.
constexpr std::uint64_t kMaxReportBits = (0xFFFFull - 1) * 8;

// Push copies all of it and Pop restores all of it; reportId 0 stands for the unnumbered report.
struct GlobalState {
  std::uint32_t usagePage = 0;
  std::uint32_t reportSize = 0;
  std::uint32_t reportCount = 0;
  std::uint32_t reportId = 0;
};

// The first Usage item since the last main item, with its size: a 4-byte
// usage carries its own usage page in the high 16 bits.
struct LocalState {
  bool hasUsage = false;
  std::uint32_t usage = 0;
  unsigned usageSize = 0;
};

// kKindCount sizes the array of per-kind bit totals.
enum ReportKind { kInput, kOutput, kFeature, kKindCount };

// Rounds each report up to whole bytes and adds the report-ID byte, e.g. 12 bits gives 2 + 1 = 3.
// An empty map gives 0. The kMaxReportBits cap keeps the result at most 65535, so the cast loses
// nothing.
std::uint16_t reportByteLength(const std::map<std::uint32_t, std::uint64_t>& reports) {
  std::uint64_t largest = 0;
  for (const auto& [id, bits] : reports) largest = std::max(largest, (bits + 7) / 8 + 1);
  return static_cast<std::uint16_t>(largest);
}

}  // namespace

std::optional<DescriptorSummary> parseReportDescriptor(std::span<const std::uint8_t> bytes) {
  DescriptorSummary summary;
  GlobalState global;
  std::vector<GlobalState> pushed;
  LocalState local;
  int depth = 0;
  bool haveTopCollection = false;
  std::array<std::map<std::uint32_t, std::uint64_t>, kKindCount> reportBits;

  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::uint8_t prefix = bytes[at];
    if (prefix == kLongItemPrefix) {
      // Long items carry nothing the lengths depend on; skip them whole.
      if (at + 2 >= bytes.size()) return std::nullopt;
      // E.g. FE 02 tag d0 d1 at offset 0 gives next = 5, just past the data.
      const std::size_t next = at + 3 + bytes[at + 1];
      if (next > bytes.size()) return std::nullopt;
      at = next;
      continue;
    }
    // Bits 0-1 give the data size (code 3 means 4 bytes), bits 2-3 the type, bits 4-7 the tag:
    // 0x75 0x08 is a 1-byte Global tag 7, Report Size 8.
    const unsigned sizeCode = prefix & 0x3;
    const std::size_t dataSize = sizeCode == 3 ? 4 : sizeCode;
    const unsigned type = (prefix >> 2) & 0x3;
    const unsigned tag = prefix >> 4;
    if (at + 1 + dataSize > bytes.size()) return std::nullopt;
    std::uint32_t data = 0;
    // Data is little-endian and unsigned: 0x26 0xFF 0x00 gives 0x00FF.
    for (std::size_t i = 0; i < dataSize; ++i) data |= std::uint32_t{bytes[at + 1 + i]} << (8 * i);
    at += 1 + dataSize;

    if (type == kTypeMain) {
      if (tag == kMainInput || tag == kMainOutput || tag == kMainFeature) {
        const ReportKind kind = tag == kMainInput ? kInput : tag == kMainOutput ? kOutput : kFeature;
        // Report Size 8 with Report Count 64 adds 512 bits to the current report ID.
        const std::uint64_t bits = std::uint64_t{global.reportSize} * global.reportCount;
        std::uint64_t& total = reportBits[kind][global.reportId];
        // Checking bits alone first keeps total + bits from overflowing.
        if (bits > kMaxReportBits || total + bits > kMaxReportBits) return std::nullopt;
        total += bits;
      } else if (tag == kMainCollection) {
        if (depth == 0 && !haveTopCollection) {
          haveTopCollection = true;
          // A 4-byte usage such as 0B 01 00 00 FF gives 0xFF000001: usage page 0xFF00, usage 1.
          if (local.hasUsage && local.usageSize == 4) {
            summary.caps.usagePage = static_cast<std::uint16_t>(local.usage >> 16);
            summary.caps.usage = static_cast<std::uint16_t>(local.usage & 0xFFFF);
          } else {
            summary.caps.usagePage = static_cast<std::uint16_t>(global.usagePage);
            summary.caps.usage = static_cast<std::uint16_t>(local.hasUsage ? local.usage : 0);
          }
        }
        ++depth;
      } else if (tag == kMainEndCollection) {
        // A stray End Collection at depth 0 is ignored rather than refused.
        if (depth > 0) --depth;
      }
      // Local items apply only up to the next main item, whatever its tag.
      local = LocalState{};
    } else if (type == kTypeGlobal) {
      switch (tag) {
        case kGlobalUsagePage: global.usagePage = data; break;
        case kGlobalReportSize: global.reportSize = data; break;
        case kGlobalReportCount: global.reportCount = data; break;
        case kGlobalReportId:
          // Report IDs must lie in 1..255.
          if (data == 0 || data > 0xFF) return std::nullopt;
          global.reportId = data;
          summary.numberedReports = true;
          break;
        case kGlobalPush: pushed.push_back(global); break;
        case kGlobalPop:
          if (pushed.empty()) return std::nullopt;
          global = pushed.back();
          pushed.pop_back();
          break;
        default: break;
      }
    } else if (type == kTypeLocal) {
      // Later Usage items before the next main item are ignored.
      if (tag == kLocalUsage && !local.hasUsage) {
        local.hasUsage = true;
        local.usage = data;
        local.usageSize = static_cast<unsigned>(dataSize);
      }
    }
  }

  // A kind with no main item gets length 0.
  summary.caps.inputReportByteLength = reportByteLength(reportBits[kInput]);
  summary.caps.outputReportByteLength = reportByteLength(reportBits[kOutput]);
  summary.caps.featureReportByteLength = reportByteLength(reportBits[kFeature]);
  return summary;
}

}  // namespace hid
