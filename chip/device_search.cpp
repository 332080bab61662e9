/*
 * Finds a chip's HID interfaces by vendor and product ID and keeps open handles to them in a
 * HidInterfaceList. A search clears every record, walks the platform's interface paths, opens each
 * briefly to read its attributes and, for a match, opens a plain write handle and an overlapped
 * read handle and stores its caps and product string. The match count divided by
 * INTERFACES_PER_CHIP is reported as a chip count. Later calls find the configuration interface by
 * product string, explain its access failures, read the version through record 0, and
 * close_interfaces releases the handles.
 */
#include "chip/device_search.h"

#include <cerrno>

#include "chip/settings.h"

namespace chip {
namespace {

void resetHandles(HidInterfaceList& list) {
  // Handles are set invalid without being closed, so a list searched before must go through
  // close_interfaces first.
  for (auto& record : list.interfaces) {
    record.readHandle = hid::kInvalidHandle;
    record.writeHandle = hid::kInvalidHandle;
    record.path.clear();
    record.readWriteError = 0;
  }
}

// Opens the interface for identification: read-write first, query-only when
// the system holds the interface for itself (`readWriteError` says why).
hid::Handle openForIdentification(hid::Platform& platform, const std::string& path,
                                  hid::Access& access, int& readWriteError) {
  access = hid::Access::ReadWrite;
  readWriteError = 0;
  hid::Handle handle = platform.open(path, access, hid::OpenFlags::None);
  if (handle != hid::kInvalidHandle) return handle;
  // The error is taken before the query-only open, which could replace it.
  readWriteError = platform.lastError();
  access = hid::Access::QueryOnly;
  return platform.open(path, access, hid::OpenFlags::None);
}

void fillRecord(hid::Platform& platform, const std::string& path, hid::Access access,
                int readWriteError, HidInterface& record) {
  // Both handles use the access that worked for identification, so an interface the system holds
  // gets two query-only handles.
  record.writeHandle = platform.open(path, access, hid::OpenFlags::None);
  record.readHandle = platform.open(path, access, hid::OpenFlags::Overlapped);
  record.path = path;
  record.readWriteError = readWriteError;
  // Caps are cleared first, so a failed getCaps leaves zeros rather than the last search's values.
  record.caps = hid::Caps{};
  platform.getCaps(record.writeHandle, record.caps);
  std::string product;
  if (!platform.getProductString(record.writeHandle, product)) product.clear();
  record.product = std::move(product);
}

// The search shared by both forms; returns the number of matched interfaces.
// Interfaces beyond the 16th record are counted but not stored.
int searchInterfaces(std::uint16_t vendorId, std::uint16_t productId, HidInterfaceList& list) {
  resetHandles(list);
  hid::Platform& platform = hid::platform();
  int matched = 0;
  for (const std::string& path : platform.listInterfaces()) {
    hid::Access access = hid::Access::ReadWrite;
    int readWriteError = 0;
    const hid::Handle identification =
        openForIdentification(platform, path, access, readWriteError);
    // A path that cannot be opened even query-only is skipped and not counted.
    if (identification == hid::kInvalidHandle) continue;

    hid::Attributes attributes;
    // An interface whose attributes cannot be read never matches.
    const bool known = platform.getAttributes(identification, attributes);
    if (known && attributes.vendorId == vendorId && attributes.productId == productId) {
      if (matched < MAX_INTERFACES)
        fillRecord(platform, path, access, readWriteError, list.interfaces[matched]);
      ++matched;
    }
    // The identification handle is closed whether or not the interface matched; the stored record
    // holds its own handles.
    platform.close(identification);
  }
  return matched;
}

}  // namespace

int solva_open_devices(int vendorId, int productId, HidDevice& device) {
  device.vendorId = 0;
  device.productId = 0;
  device.interfaceName = CONFIG_INTERFACE_NAME;
  const auto vendor = static_cast<std::uint16_t>(vendorId);
  const auto product = static_cast<std::uint16_t>(productId);
  // The IDs are cut to 16 bits, and the device keeps them only when something matched.
  const int matched = searchInterfaces(vendor, product, device);
  if (matched > 0) {
    device.vendorId = vendor;
    device.productId = product;
  }
  // Integer division rounds down, so fewer matches than INTERFACES_PER_CHIP report no chip.
  return matched / INTERFACES_PER_CHIP;
}

int solva_open_devices(HidInterfaceList& list) {
  const VendorProductPair pair = settings().pairA;
  // This form searches for the IDs of settings().pairA.
  return searchInterfaces(pair.vendorId, pair.productId, list) / INTERFACES_PER_CHIP;
}

int find_interface(const HidInterfaceList& device, std::string name) {
  // Only the first INTERFACES_PER_CHIP records are searched, and no match gives 0, the same as a
  // match at record 0.
  for (int i = 0; i < INTERFACES_PER_CHIP; ++i) {
    if (device.interfaces[i].product == name) return i;
  }
  return 0;
}

std::string config_interface_access_problem(const HidInterfaceList& device) {
  const HidInterface& record =
      device.interfaces[static_cast<std::size_t>(find_interface(device, CONFIG_INTERFACE_NAME))];
  // The product is checked again because find_interface's 0 can also mean no match.
  if (record.product != CONFIG_INTERFACE_NAME) return "";
  // Only a permission refusal of the read-write open gets an explanation; every other case gives
  // an empty string.
  if (record.readWriteError != EACCES && record.readWriteError != EPERM) return "";
  return "the chip's configuration interface " + record.path +
         " cannot be opened for reading and writing: " +
         hid::platform().errorText(record.readWriteError) +
         "; the udev rule in the README (\"Real chips: hidraw and the udev rule\") gives access";
}

bool close_interfaces(HidInterfaceList& device) {
  hid::Platform& platform = hid::platform();
  bool closed = true;
  for (auto& record : device.interfaces) {
    // The result is false if any close failed, yet every handle is set invalid, so a second call
    // closes nothing.
    if (record.readHandle != hid::kInvalidHandle && !platform.close(record.readHandle))
      closed = false;
    if (record.writeHandle != hid::kInvalidHandle && !platform.close(record.writeHandle))
      closed = false;
    record.readHandle = hid::kInvalidHandle;
    record.writeHandle = hid::kInvalidHandle;
  }
  return closed;
}

bool read_version_number(const HidInterfaceList& device, std::uint16_t& version,
                         VersionQueryHandle via) {
  const HidInterface& first = device.interfaces[0];
  // Either handle of record 0 serves; on failure `version` is left as it was.
  const hid::Handle handle = via == VersionQueryHandle::Read ? first.readHandle : first.writeHandle;
  hid::Attributes attributes;
  if (!hid::platform().getAttributes(handle, attributes)) return false;
  version = attributes.versionNumber;
  return true;
}

}  // namespace chip
