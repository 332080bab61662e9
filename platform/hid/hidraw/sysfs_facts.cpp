/*
 * Turns the attribute sets read from sysfs into NodeFacts. When a USB device is present, vendor,
 * product and bcdDevice come from its hex attributes, and the product string comes from the
 * interface's "interface" string or else the device's "product". Otherwise vendor and product come
 * from HID_ID with version 0, and the name comes from HID_NAME. A non-empty report descriptor is
 * parsed; any fact that is missing or fails to parse stays empty.
 */
#include "platform/hid/hidraw/sysfs_facts.h"

#include <cctype>

namespace hid {
namespace {

// The pointer stays valid only as long as the set does.
const std::string* find(const AttributeSet& set, const std::string& name) {
  auto it = set.find(name);
  return it == set.end() ? nullptr : &it->second;
}

// Text made only of whitespace becomes empty.
std::string trimmed(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

// A hex number of 1 to 8 digits whose value fits 16 bits.
std::optional<std::uint16_t> hex16(const std::string& text) {
  const std::string digits = trimmed(text);
  // With at most 8 digits, value * 16 cannot overflow 32 bits before the range check; leading
  // zeros pass, so "0000046d" gives 0x046D.
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : digits) {
    // A "0x" prefix fails here, since 'x' is no hex digit.
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 16 + static_cast<std::uint32_t>(std::isdigit(static_cast<unsigned char>(c))
                                                        ? c - '0'
                                                        : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
  }
  // E.g. "10000" parses to 0x10000 and is refused.
  if (value > 0xFFFF) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

std::optional<std::uint16_t> hex16(const AttributeSet& set, const std::string& name) {
  const std::string* value = find(set, name);
  return value ? hex16(*value) : std::nullopt;
}

// sysfs string attributes end in a line feed; the string itself does not.
std::optional<std::string> text(const AttributeSet& set, const std::string& name) {
  const std::string* value = find(set, name);
  if (!value) return std::nullopt;
  std::string result = *value;
  while (!result.empty() && (result.back() == '\n' || result.back() == '\r')) result.pop_back();
  if (result.empty()) return std::nullopt;
  return result;
}

std::optional<Attributes> usbIdentity(const AttributeSet& usbDevice) {
  auto vendor = hex16(usbDevice, "idVendor");
  auto product = hex16(usbDevice, "idProduct");
  auto version = hex16(usbDevice, "bcdDevice");
  // All three must parse; a USB device with bad ids leaves attributes empty, and HID_ID is not
  // tried.
  if (!vendor || !product || !version) return std::nullopt;
  return Attributes{*vendor, *product, *version};
}

// HID_ID is "BBBB:VVVVVVVV:PPPPPPPP": bus, vendor and product in hex. It
// carries no version number.
std::optional<Attributes> hidIdentity(const AttributeSet& hidDevice) {
  const std::string* id = find(hidDevice, "HID_ID");
  if (!id) return std::nullopt;
  const std::string value = trimmed(*id);
  const std::size_t first = value.find(':');
  // E.g. "0003:0000046D:0000C52B" gives vendor 0x046D and product 0xC52B; a value with fewer than
  // two colons gives nullopt.
  const std::size_t second = first == std::string::npos ? first : value.find(':', first + 1);
  if (second == std::string::npos) return std::nullopt;
  auto vendor = hex16(value.substr(first + 1, second - first - 1));
  auto product = hex16(value.substr(second + 1));
  if (!vendor || !product) return std::nullopt;
  return Attributes{*vendor, *product, 0};
}

}  // namespace

NodeFacts factsFromSysfs(const SysfsAttributes& sysfs) {
  NodeFacts facts;
  if (sysfs.usbDevice) {
    facts.attributes = usbIdentity(*sysfs.usbDevice);
    if (sysfs.usbInterface) facts.productString = text(*sysfs.usbInterface, "interface");
    // Also falls back when the interface attribute is missing or empty.
    if (!facts.productString) facts.productString = text(*sysfs.usbDevice, "product");
  } else {
    facts.attributes = hidIdentity(sysfs.hidDevice);
    facts.productString = text(sysfs.hidDevice, "HID_NAME");
  }
  // Every HID device has a report descriptor; none read means none known.
  if (!sysfs.reportDescriptor.empty()) facts.descriptor = parseReportDescriptor(sysfs.reportDescriptor);
  return facts;
}

}  // namespace hid
