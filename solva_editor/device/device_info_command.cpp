/*
 * Runs "Device info" in a fixed order: find a chip, send the information command, check its status
 * byte, then read the version. Only the version read may fail without ending the command; it then
 * leaves the version unset.
 */
#include "solva_editor/device/device_info_command.h"

#include "chip/device_search.h"
#include "platform/ui/dialogs/prompt.h"
#include "solva_editor/device/device_connection.h"
#include "solva_editor/device/device_status.h"

std::optional<DeviceInfoResult> RunDeviceInfo(HWND owner) {
  // The connection lives until the function returns, so its destructor closes the handles on every
  // exit, and ShowDeviceError, finding it through Current, can add its access and turn problems.
  DeviceConnection connection;
  if (connection.ChipCount() < 1) {
    ::MessageBox(owner, QStringLiteral("No Solvane found on USB. Please check your device."),
                 QStringLiteral("Message"), MB_OK | MB_ICONERROR);
    return std::nullopt;
  }
  DeviceInfoResult result;
  result.pair = connection.Pair();
  if (chip::solva_get_info(connection.Device(), result.info.data()) < 1) {
    ShowDeviceError(owner, QStringLiteral("Fatal error during Read/Write device."));
    return std::nullopt;
  }
  // An answer that carries a refusal holds no information: its box, not
  // invented values.
  const std::uint8_t status = result.info[chip::RESPONSE_STATUS];
  if (status != chip::CHIP_OK) {
    ReportDeviceStatus(owner, status);
    return std::nullopt;
  }
  // A failed version read still returns a result; the dialog then shows the firmware version as
  // unknown.
  std::uint16_t version = 0;
  if (chip::read_version_number(connection.Device(), version, chip::VersionQueryHandle::Read))
    result.version = version;
  return result;
}
