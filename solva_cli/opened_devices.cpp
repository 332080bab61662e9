#include "solva_cli/opened_devices.h"

#include "chip/device_search.h"

namespace solva_cli {

OpenedDevices::OpenedDevices() : m_chipCount(chip::solva_open_devices(m_list)) {}

OpenedDevices::~OpenedDevices() { Close(); }

void OpenedDevices::Close() { chip::close_interfaces(m_list); }

}  // namespace solva_cli
