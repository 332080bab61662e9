#include "solva_editor/device/erase_command.h"

#include "chip/config_commands.h"
#include "platform/ui/dialogs/prompt.h"
#include "solva_editor/device/device_connection.h"
#include "solva_editor/device/device_fields.h"
#include "solva_editor/device/device_status.h"
#include "solva_editor/device/write_data_command.h"
#include "solva_editor/text/hex_field.h"

namespace {

// The erase's own boxes; the statuses it has no text for are reported as
// the other commands report them, so no outcome passes silently.
void ShowEraseOutcome(HWND owner, int result, std::uint8_t status) {
  if (result < 1) {
    ShowDeviceError(owner, QStringLiteral("Error during read/write operation."));
    return;
  }
  switch (status) {
    case chip::CHIP_OK:
      ::MessageBox(owner, QStringLiteral("The memory of the chip was successfully erased."),
                   QStringLiteral("Success"), MB_OK | MB_ICONINFORMATION);
      return;
    case chip::CHIP_ERASE_COUNTER_FAILED:
      ShowDeviceError(owner, QStringLiteral("Erase failed. The counter could not be written."));
      return;
    case chip::CHIP_WRITE_FAILED:
      ShowDeviceError(owner, QStringLiteral("Erase failed. The chip could not be written."));
      return;
    default:
      ReportDeviceStatus(owner, status);
      return;
  }
}

}  // namespace

void RunEraseDevice(HWND owner, const QString& pinText) {
  if (!CheckDeviceFields(owner, {{pinText, kPinFieldName, chip::PIN_SIZE}})) return;

  DeviceConnection connection;
  if (connection.ChipCount() < 1) {
    ShowDeviceError(owner, QString::fromLatin1(kNoDeviceText));
    return;
  }
  if (::MessageBox(owner,
                   QStringLiteral("Do you really want to empty the chip?\nAll data will be lost "
                                  "and the PIN will be set to the default value."),
                   QStringLiteral("Erase"), MB_OKCANCEL) != IDOK)
    return;

  const std::vector<std::uint8_t> pin = RightAlignedHexField(pinText, chip::PIN_SIZE);
  std::uint8_t status = 0;
  int result = chip::solva_erase(connection.Device(), pin.data(), status);
  // A chip that could not keep what it received fails the close: the erase
  // then failed as a transfer.
  if (!connection.Close()) result = 0;
  ShowEraseOutcome(owner, result, status);
}
