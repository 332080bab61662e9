#include "solva_cli/opened_devices.h"

#include <string>

#include "chip/device_search.h"
#include "solva_cli/console_lines.h"

namespace solva_cli {

OpenedDevices::OpenedDevices() : m_chipCount(chip::solva_open_devices(m_list)) {
  // Without the udev rule every command would fail as a transfer error
  // only; the reason goes to stderr, the console lines stay as they are.
  if (m_chipCount < 1) return;
  const std::string problem = chip::config_interface_access_problem(m_list);
  if (!problem.empty()) PrintStandardError("solva_cli: " + problem);
}

OpenedDevices::~OpenedDevices() { Close(); }

bool OpenedDevices::Close() { return chip::close_interfaces(m_list); }

}  // namespace solva_cli
