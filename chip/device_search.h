// Finding the chip among the host's HID interfaces.
#pragma once

#include <string>

#include "chip/hid_records.h"

namespace chip {

// Searches the present HID interfaces for vendorId/productId, fills the
// records from record 0 in the order met and returns the number of chips
// (matched interfaces / INTERFACES_PER_CHIP). Overwrites the handles in
// `device` without closing them. The editor's form also sets the header.
int solva_open_devices(int vendorId, int productId, HidDevice& device);

// The console programmer's form: vendor/product pair A only, no header.
int solva_open_devices(HidInterfaceList& list);

// Index of the first of records 0 to 5 whose product string equals `name`
// exactly; 0 when none does.
int find_interface(const HidInterfaceList& device, std::string name);

// Why the first chip's configuration interface is not open for reading and
// writing when the user lacks the permission (EACCES, EPERM): one sentence
// naming the node, the system's reason and the udev rule. Empty when the
// interface opened, is not there, or failed for another reason.
std::string config_interface_access_problem(const HidInterfaceList& device);

// Closes readHandle, then writeHandle, of each of the 16 records, skipping
// invalid ones, and marks them invalid. False when a close failed: the
// simulated chip fails the close that ends an operation whose reports it
// could not keep, so a command that changed the chip checks this before it
// reports success.
bool close_interfaces(HidInterfaceList& device);

// Which of record 0's handles a version query goes through: the console
// programmer and the information dialog ask the read handle, the editor's
// write and read commands the write handle.
enum class VersionQueryHandle { Read, Write };

// The HID version number read through one of record 0's handles; false when
// the query fails (version is then left as it was).
bool read_version_number(const HidInterfaceList& device, std::uint16_t& version,
                         VersionQueryHandle via = VersionQueryHandle::Read);

}  // namespace chip
