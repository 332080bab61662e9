// Reading the hidraw tests' fixture files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/hid/hidraw/sysfs_facts.h"

namespace hidraw_test {

// Hex bytes separated by white space; '#' starts a comment to the end of the line.
std::vector<std::uint8_t> readHexFixture(const std::string& name);

// Sections [hid], [usb_interface], [usb_device] of name=value lines, and a
// [descriptor] section naming a hex fixture. A missing USB section means no
// such parent.
hid::SysfsAttributes readSysfsFixture(const std::string& name);

// A fixture's file name as a test name: "sysfs_config_interface.txt" gives
// "SysfsConfigInterface".
std::string fixtureTestName(const std::string& fixture);

}  // namespace hidraw_test
