/*
 * Opens the chip's HID interfaces for the life of one object. It tries the settings' first
 * vendor/product pair and, if no chip is found, the second. Each new connection becomes Current,
 * and its destructor puts back the one that was current before it and closes the interfaces.
 */
#include "solva_editor/device/device_connection.h"

#include <algorithm>
#include <string>

#include "chip/device_search.h"
#include "platform/hid/chip_turn.h"

namespace {

const DeviceConnection* current = nullptr;

int Search(const chip::VendorProductPair& pair, chip::HidDevice& device) {
  return chip::solva_open_devices(pair.vendorId, pair.productId, device);
}

}  // namespace

DeviceConnection::DeviceConnection() : m_pair(chip::settings().pairA) {
  // Clearing the flag makes TurnProblem report only refusals met after this connection began.
  hid::clearTurnRefused();
  m_chips = Search(m_pair, m_device);
  if (m_chips == 0) {
    // The first search keeps open whatever it matched, even fewer interfaces
    // than one chip has.
    chip::close_interfaces(m_device);
    m_pair = chip::settings().pairB;
    m_chips = Search(m_pair, m_device);
  }
  // The access check runs only when at least one chip was found.
  if (m_chips >= 1) m_accessProblem = chip::config_interface_access_problem(m_device);
  m_previous = current;
  current = this;
}

DeviceConnection::~DeviceConnection() {
  current = m_previous;
  chip::close_interfaces(m_device);
}

bool DeviceConnection::Close() { return chip::close_interfaces(m_device); }

std::string DeviceConnection::TurnProblem() const {
  return hid::turnRefused() ? "another program is using the chip" : "";
}

const DeviceConnection* DeviceConnection::Current() { return current; }

bool DeviceConnection::ChipStillThere() const {
  // A second, separate search opens a probe; the chip counts as still there when one of the
  // probe's interfaces has the tracked interface's path.
  const int record = chip::find_interface(m_device, m_device.interfaceName);
  const std::string& tracked = m_device.interfaces[static_cast<std::size_t>(record)].path;
  chip::HidDevice probe;
  const int chips = Search(m_pair, probe);
  const bool found = std::any_of(
      probe.interfaces.begin(), probe.interfaces.end(),
      [&](const chip::HidInterface& i) { return !tracked.empty() && i.path == tracked; });
  // The probe is closed before returning, so m_device is left as it was.
  chip::close_interfaces(probe);
  return chips >= 1 && found;
}
