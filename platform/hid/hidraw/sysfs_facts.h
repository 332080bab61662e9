// What a hidraw node's sysfs devices tell about it, as the HID layer's facts.
//
// A hidraw node hangs below its hid device; for a USB device that sits below
// the USB interface, which sits below the USB device. Identity (vendor,
// product, bcdDevice) comes from the USB device; the product string is the
// interface's own string, falling back to the device's product string; the
// report lengths come from the hid device's report descriptor. A hid device
// that is not on USB (Bluetooth, uhid) is identified by its HID_ID and named
// by its HID_NAME.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/hid/hid_platform.h"
#include "platform/hid/hidraw/report_descriptor.h"

namespace hid {

// Attribute (or uevent property) name -> value, as sysfs gives them.
using AttributeSet = std::map<std::string, std::string>;

struct SysfsAttributes {
  AttributeSet hidDevice;                    // uevent properties: HID_ID, HID_NAME
  std::optional<AttributeSet> usbInterface;  // interface
  std::optional<AttributeSet> usbDevice;     // idVendor, idProduct, bcdDevice, product
  std::vector<std::uint8_t> reportDescriptor;
};

// Each fact is absent when sysfs does not give it.
struct NodeFacts {
  std::optional<Attributes> attributes;
  std::optional<std::string> productString;
  std::optional<DescriptorSummary> descriptor;
};

NodeFacts factsFromSysfs(const SysfsAttributes& sysfs);

}  // namespace hid
