/*
 * Programs the chip in a fixed sequence. It first erases with the user's PIN. It then writes the
 * image, custom data, options, mouse block and new PIN under the default PIN. Debounce and lock
 * follow only when they apply. Each step runs through the local StepSucceeded template, which
 * resets the shared status byte before the call and stops the command at the first failure with
 * its box; no earlier step is undone. The final Close must succeed before the Success box is
 * shown.
 */
#include "solva_editor/device/write_data_command.h"

#include "chip/device_search.h"
#include "chip/settings.h"
#include "platform/ui/dialogs/prompt.h"
#include "solva_editor/device/device_connection.h"
#include "solva_editor/device/device_fields.h"
#include "solva_editor/device/device_status.h"
#include "solva_editor/text/hex_field.h"

namespace {

constexpr const char* kTransferError = "An error has occurred while writing / reading.";

// Runs one command step with its status set to 0 first; a step that read
// nothing fails.
template <typename Command>
bool StepSucceeded(HWND owner, std::uint8_t& status, Command command) {
  // Reset before every step so a status left by the previous step cannot pass for this one's; the
  // command writes into the same variable through the lambda's reference capture.
  status = 0;
  const int result = command();
  // Any count of at least 1 passes the count check, whereas the read command demands a full
  // report.
  return StepSucceeded(owner, result, status, 1, kTransferError);
}

bool Confirmed(HWND owner, const char* text) {
  return ::MessageBox(owner, QString::fromLatin1(text), QStringLiteral("Write"), MB_OKCANCEL) ==
         IDOK;
}

}  // namespace

void RunWriteData(HWND owner, const WriteDataInput& input) {
  if (!CheckDeviceFields(owner,
                         {{input.pinText, kPinFieldName, chip::PIN_SIZE},
                          {input.newPinText, kNewPinFieldName, chip::PIN_SIZE},
                          {input.customDataText, kCustomDataFieldName, chip::CUSTOM_DATA_SIZE}}))
    return;

  DeviceConnection connection;
  if (connection.ChipCount() < 1) {
    ShowDeviceError(owner, QString::fromLatin1(kNoDeviceText));
    return;
  }
  // The question comes only after a chip was found, so nothing is asked when there is no chip.
  if (!Confirmed(owner,
                 "All existing data on the chip will be overwritten. Do you want to continue?"))
    return;

  const chip::HidDevice& device = connection.Device();
  const std::vector<std::uint8_t> currentPin = RightAlignedHexField(input.pinText, chip::PIN_SIZE);
  std::uint8_t status = 0;
  if (!StepSucceeded(owner, status,
                     [&] { return chip::solva_erase(device, currentPin.data(), status); }))
    return;

  // The erase left the chip with the default PIN.
  const std::uint8_t* pin = chip::DEFAULT_PIN();
  // input.image must point at an image here; its default is nullptr.
  if (!StepSucceeded(owner, status, [&] {
        return chip::mirl_write_memory(device, pin, input.image->data(), status);
      }))
    return;

  const std::vector<std::uint8_t> customData =
      RightAlignedHexField(input.customDataText, chip::CUSTOM_DATA_SIZE);
  if (!StepSucceeded(owner, status, [&] {
        return chip::solva_write_custom_data(device, pin, customData.data(), status);
      }))
    return;

  if (!StepSucceeded(owner, status, [&] {
        return chip::solva_write_options(device, pin, input.lockKeys, input.leds.data(),
                                         input.dimLed.data(), status);
      }))
    return;

  if (!StepSucceeded(owner, status, [&] {
        return chip::solva_write_mouse(device, pin, input.mouseBuffer.data(), status);
      }))
    return;

  const std::vector<std::uint8_t> newPin = RightAlignedHexField(input.newPinText, chip::PIN_SIZE);
  if (!StepSucceeded(owner, status,
                     [&] { return chip::solva_set_pin(device, newPin.data(), status); }))
    return;

  // Older firmware has no debounce setting; a version that cannot be read
  // is treated as one of them.
  std::uint16_t version = 0;
  if (chip::read_version_number(device, version, chip::VersionQueryHandle::Write) &&
      version >= chip::MIN_DEBOUNCE_VERSION) {
    // The index is narrowed to one byte. By the field's comment it is milliseconds minus 1, so
    // index 4 stands for 5 ms.
    const auto index = static_cast<std::uint8_t>(input.debounceIndex);
    if (!StepSucceeded(owner, status,
                       [&] { return chip::solva_write_debounce(device, pin, index, status); }))
      return;
  }

  // The lock is set only when the mode is 1 and the user confirms a second time. Cancelling skips
  // the lock but still goes on to Close and the Success box.
  if (input.lockModeIndex == 1 &&
      Confirmed(owner,
                "WARNING: The lock option is set.\nDo you want to set the lock option yet?")) {
    if (!StepSucceeded(owner, status,
                       [&] { return chip::solva_set_lock(device, newPin.data(), status); }))
      return;
  }

  // A chip that could not keep what it received fails the close.
  if (!connection.Close()) {
    // The close failure uses the same transfer text as a failed step.
    ShowDeviceError(owner, QString::fromLatin1(kTransferError));
    return;
  }
  // Reached only when every step and the close succeeded; CHIP_OK selects the table's "Success"
  // box.
  ShowDeviceStatus(owner, chip::CHIP_OK);
}
