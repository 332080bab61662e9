/*
 * Reads the whole configuration in a fixed order: memory image, options, mouse block, information,
 * and the debounce setting only on firmware new enough. Each step goes through the local
 * StepSucceeded, which demands a full CONFIG_REPORT_SIZE answer with status 0. Any failure returns
 * before apply runs, so the editor gets either the whole result or nothing. The search must find
 * exactly one chip.
 */
#include "solva_editor/device/read_device_command.h"

#include "chip/device_search.h"
#include "solva_editor/device/device_connection.h"
#include "solva_editor/device/device_fields.h"
#include "solva_editor/device/device_status.h"
#include "solva_editor/device/write_data_command.h"
#include "solva_editor/text/hex_field.h"

namespace {

constexpr const char* kTransferError = "Error during read/write operation.";

// A step succeeds when its whole answer came with status 0.
bool StepSucceeded(HWND owner, int result, std::uint8_t status) {
  // Any answer shorter than a full report counts as a transfer error and shows kTransferError.
  return StepSucceeded(owner, result, status, chip::CONFIG_REPORT_SIZE, kTransferError);
}

// Sends a read command that has no function of its own (options, mouse,
// debounce) and judges its answer.
bool ReadInline(HWND owner, const chip::HidDevice& device, std::uint8_t command,
                const std::uint8_t* pin, chip::ConfigResponse& answer) {
  const int result =
      chip::send_config_report(device, chip::make_config_report(command, 0, pin), answer.data());
  return StepSucceeded(owner, result, answer[chip::RESPONSE_STATUS]);
}

}  // namespace

bool RunReadDeviceData(HWND owner, const QString& pinText,
                       const std::function<void(const DeviceReadResult&)>& apply) {
  if (!CheckDeviceFields(owner, {{pinText, kPinFieldName, chip::PIN_SIZE}})) return false;

  DeviceConnection connection;
  // This case is checked before the no-chip case; with two or more chips the command stops before
  // any read.
  if (connection.ChipCount() > 1) {
    ShowDeviceError(owner,
                    QStringLiteral("Too many Solvane connected. Please connect only one device."));
    return false;
  }
  if (connection.ChipCount() < 1) {
    ShowDeviceError(owner, QString::fromLatin1(kNoDeviceText));
    return false;
  }
  const chip::HidDevice& device = connection.Device();
  const std::vector<std::uint8_t> pin = RightAlignedHexField(pinText, chip::PIN_SIZE);

  DeviceReadResult result;
  std::uint8_t status = 0;
  int count = chip::solva_read_memory(device, pin.data(), result.image.data(), status);
  // The whole-image read gives 65 when every block came back with status 0.
  if (!StepSucceeded(owner, count, status)) return false;

  if (!ReadInline(owner, device, chip::CMD_READ_OPTIONS, pin.data(), result.options)) return false;
  if (!ReadInline(owner, device, chip::CMD_READ_MOUSE, pin.data(), result.mouse)) return false;

  count = chip::solva_get_info(device, result.info.data());
  if (!StepSucceeded(owner, count, result.info[chip::RESPONSE_STATUS])) return false;

  std::uint16_t version = 0;
  // Set before the version check so that a chip too old, or one whose version cannot be read,
  // keeps the default.
  result.debounceIndex = chip::DEFAULT_DEBOUNCE_INDEX;
  // The version is asked through the write handle, as RunWriteData does; RunDeviceInfo uses the
  // read handle.
  if (chip::read_version_number(device, version, chip::VersionQueryHandle::Write) &&
      version >= chip::MIN_DEBOUNCE_VERSION) {
    chip::ConfigResponse debounce;
    // Pre-filled with 0xFF, so a data byte the answer leaves untouched reads as 0xFF and the
    // default index stays.
    debounce.fill(0xFF);
    if (!ReadInline(owner, device, chip::CMD_READ_DEBOUNCE, pin.data(), debounce)) return false;
    const std::uint8_t index = debounce[chip::RESPONSE_DATA];
    if (index != 0xFF) result.debounceIndex = index;
  }

  // apply runs only after every step has passed, and the Success box follows it, so the editor
  // already shows the new data when the box appears.
  apply(result);
  ShowDeviceStatus(owner, chip::CHIP_OK);
  return true;
}
