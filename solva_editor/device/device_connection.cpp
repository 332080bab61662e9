#include "solva_editor/device/device_connection.h"

#include "chip/device_search.h"

namespace {

int Search(const chip::VendorProductPair& pair, chip::HidDevice& device) {
  return chip::solva_open_devices(pair.vendorId, pair.productId, device);
}

}  // namespace

DeviceConnection::DeviceConnection() : m_pair(chip::settings().pairA) {
  m_chips = Search(m_pair, m_device);
  if (m_chips == 0) {
    // The first search keeps open whatever it matched, even fewer interfaces
    // than one chip has.
    chip::close_interfaces(m_device);
    m_pair = chip::settings().pairB;
    m_chips = Search(m_pair, m_device);
  }
}

DeviceConnection::~DeviceConnection() { chip::close_interfaces(m_device); }

bool DeviceConnection::ChipStillThere() const {
  chip::HidDevice probe;
  const int chips = Search(m_pair, probe);
  chip::close_interfaces(probe);
  return chips >= 1;
}
