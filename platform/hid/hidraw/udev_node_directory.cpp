// The hidraw nodes of the running system, found through libudev.
#include <libudev.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/hid/hidraw/hidraw_node_directory.h"

namespace hid {
namespace {

// The largest report descriptor the kernel keeps.
constexpr std::size_t kMaxDescriptorSize = 4096;

// One overload per udev type, so UdevPtr<T> calls the matching unref.
struct UdevDeleter {
  void operator()(udev* u) const { udev_unref(u); }
  void operator()(udev_device* d) const { udev_device_unref(d); }
  void operator()(udev_enumerate* e) const { udev_enumerate_unref(e); }
};
template <typename T>
using UdevPtr = std::unique_ptr<T, UdevDeleter>;

// Names udev has no value for are left out of the set, so text() later sees them as absent.
AttributeSet attributes(udev_device* device, std::initializer_list<const char*> names) {
  AttributeSet set;
  for (const char* name : names) {
    if (const char* value = udev_device_get_sysattr_value(device, name)) set[name] = value;
  }
  return set;
}

AttributeSet properties(udev_device* device, std::initializer_list<const char*> names) {
  AttributeSet set;
  for (const char* name : names) {
    if (const char* value = udev_device_get_property_value(device, name)) set[name] = value;
  }
  return set;
}

// The descriptor is binary and may hold zero bytes, so it is read as a file
// rather than as a udev attribute string.
std::vector<std::uint8_t> reportDescriptor(udev_device* hidDevice) {
  // An empty vector means no descriptor, and factsFromSysfs skips parsing then.
  const char* syspath = udev_device_get_syspath(hidDevice);
  if (syspath == nullptr) return {};
  std::ifstream file(std::string(syspath) + "/report_descriptor", std::ios::binary);
  std::vector<std::uint8_t> bytes;
  char chunk[kMaxDescriptorSize];
  // The last short read sets failbit but still has gcount() > 0, so its bytes are kept; a file
  // that cannot be opened yields no bytes.
  while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
    bytes.insert(bytes.end(), chunk, chunk + file.gcount());
    // A descriptor longer than the kernel keeps is treated as unreadable.
    if (bytes.size() > kMaxDescriptorSize) return {};
  }
  return bytes;
}

class UdevNodeDirectory : public NodeDirectory {
 public:
  // Each call makes its own udev context; a failure at any step returns the paths gathered so far,
  // empty before the loop.
  std::vector<std::string> listNodes() override {
    std::vector<std::string> paths;
    UdevPtr<udev> context(udev_new());
    if (!context) return paths;
    UdevPtr<udev_enumerate> enumeration(udev_enumerate_new(context.get()));
    if (!enumeration || udev_enumerate_add_match_subsystem(enumeration.get(), "hidraw") < 0 ||
        udev_enumerate_scan_devices(enumeration.get()) < 0)
      return paths;
    udev_list_entry* entry;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumeration.get())) {
      UdevPtr<udev_device> device(udev_device_new_from_syspath(context.get(), udev_list_entry_get_name(entry)));
      if (!device) continue;
      // Devices without a device node are skipped.
      if (const char* node = udev_device_get_devnode(device.get())) paths.emplace_back(node);
    }
    return paths;
  }

  std::optional<NodeFacts> lookUp(const std::string& path, int& error) override {
    struct stat status {};
    // A missing path reports stat's errno; every later refusal reports ENODEV until success sets
    // 0.
    if (::stat(path.c_str(), &status) != 0) {
      error = errno;
      return std::nullopt;
    }
    error = ENODEV;
    if (!S_ISCHR(status.st_mode)) return std::nullopt;
    UdevPtr<udev> context(udev_new());
    if (!context) return std::nullopt;
    // The hidraw device is found by the character device's number, not by its path.
    UdevPtr<udev_device> node(udev_device_new_from_devnum(context.get(), 'c', status.st_rdev));
    if (!node) return std::nullopt;
    const char* subsystem = udev_device_get_subsystem(node.get());
    if (subsystem == nullptr || std::strcmp(subsystem, "hidraw") != 0) return std::nullopt;
    // Parents belong to the node's device object: not released here.
    udev_device* hidDevice = udev_device_get_parent_with_subsystem_devtype(node.get(), "hid", nullptr);
    if (hidDevice == nullptr) return std::nullopt;

    SysfsAttributes sysfs;
    sysfs.hidDevice = properties(hidDevice, {"HID_ID", "HID_NAME"});
    // Parents that are not on USB are absent, which sends factsFromSysfs to HID_ID and HID_NAME.
    if (udev_device* usbInterface = udev_device_get_parent_with_subsystem_devtype(node.get(), "usb", "usb_interface"))
      sysfs.usbInterface = attributes(usbInterface, {"interface"});
    if (udev_device* usbDevice = udev_device_get_parent_with_subsystem_devtype(node.get(), "usb", "usb_device"))
      sysfs.usbDevice = attributes(usbDevice, {"idVendor", "idProduct", "bcdDevice", "product"});
    sysfs.reportDescriptor = reportDescriptor(hidDevice);
    error = 0;
    return factsFromSysfs(sysfs);
  }
};

}  // namespace

std::unique_ptr<NodeDirectory> makeUdevNodeDirectory() { return std::make_unique<UdevNodeDirectory>(); }

}  // namespace hid
