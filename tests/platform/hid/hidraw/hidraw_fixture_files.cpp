/*
 * Loads the hidraw tests' fixture files from the SOLVA_TEST_FIXTURES directory and turns them into
 * test inputs. readHexFixture collects whitespace-separated hex bytes. readSysfsFixture builds
 * sysfs attributes section by section, and its [descriptor] line is read back through
 * readHexFixture. fixtureTestName turns a fixture's file name into a test name. Any malformed or
 * missing file throws std::runtime_error, which fails the test.
 */
#include "hidraw_fixture_files.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace hidraw_test {
namespace {

std::ifstream openFixture(const std::string& name) {
  std::ifstream file(std::string(SOLVA_TEST_FIXTURES) + "/" + name);
  if (!file) throw std::runtime_error("missing fixture " + name);
  return file;
}

// With no '#', find gives npos and the whole line is kept.
std::string withoutComment(const std::string& line) { return line.substr(0, line.find('#')); }

}  // namespace

std::vector<std::uint8_t> readHexFixture(const std::string& name) {
  std::ifstream file = openFixture(name);
  std::vector<std::uint8_t> bytes;
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream words(withoutComment(line));
    std::string word;
    while (words >> word) {
      // Each byte must be exactly two characters, so "7" or "007" throws instead of being read.
      if (word.size() != 2) throw std::runtime_error("bad byte '" + word + "' in " + name);
      bytes.push_back(static_cast<std::uint8_t>(std::stoul(word, nullptr, 16)));
    }
  }
  return bytes;
}

hid::SysfsAttributes readSysfsFixture(const std::string& name) {
  std::ifstream file = openFixture(name);
  hid::SysfsAttributes sysfs;
  // Stays null until a known header, so name=value lines before any header throw as stray.
  hid::AttributeSet* section = nullptr;
  bool inDescriptor = false;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      inDescriptor = false;
      section = nullptr;
      if (line == "[hid]") {
        section = &sysfs.hidDevice;
      } else if (line == "[usb_interface]") {
        // emplace makes the parent present even when its section has no lines.
        section = &sysfs.usbInterface.emplace();
      } else if (line == "[usb_device]") {
        section = &sysfs.usbDevice.emplace();
      } else if (line == "[descriptor]") {
        inDescriptor = true;
      } else {
        throw std::runtime_error("unknown section " + line + " in " + name);
      }
    } else if (inDescriptor) {
      // A later line in this section replaces the descriptor read earlier.
      sysfs.reportDescriptor = readHexFixture(line);
    } else if (section != nullptr && line.find('=') != std::string::npos) {
      // Splits at the first '=', so the value may itself contain '='.
      const std::size_t equals = line.find('=');
      (*section)[line.substr(0, equals)] = line.substr(equals + 1);
    } else {
      throw std::runtime_error("stray line '" + line + "' in " + name);
    }
  }
  return sysfs;
}

std::string fixtureTestName(const std::string& fixture) {
  std::string name;
  bool capital = true;
  // Only the part before the first '.' counts, and repeated underscores collapse:
  // "usb__hid.v2.txt" gives "UsbHid".
  for (char c : fixture.substr(0, fixture.find('.'))) {
    if (c == '_') {
      capital = true;
    } else {
      name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
      capital = false;
    }
  }
  return name;
}

}  // namespace hidraw_test
