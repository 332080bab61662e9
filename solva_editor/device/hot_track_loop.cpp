#include "solva_editor/device/hot_track_loop.h"

#include "chip/config_commands.h"
#include "chip/device_search.h"
#include "chip/report_read.h"
#include "chip/trace.h"
#include "platform/ui/dialogs/prompt.h"
#include "solva_editor/device/device_connection.h"
#include "solva_editor/device/device_fields.h"
#include "solva_editor/device/device_status.h"
#include "solva_editor/device/write_data_command.h"
#include "solva_editor/text/hex_field.h"

namespace {

// Brings every button in line with its bit of the report. True when a key
// that was not highlighted is pressed; the scan still covers every key.
bool ApplyMatrixReport(const chip::ConfigResponse& report, HotTrackKeys& keys) {
  bool newlyPressed = false;
  for (int j = 0; j < chip::MATRIX_BITS_SIZE; ++j) {
    for (int b = 0; b < 8; ++b) {
      const int index = 8 * j + b;
      const bool pressed = (report[chip::MATRIX_BITS_OFFSET + j] >> b) & 1;
      const int state = keys.KeyState(index);
      if (pressed && state == 0) {
        keys.SetKeyState(index, 1);
        chip::trace_number(index, "On: ");
        newlyPressed = true;
      } else if (!pressed && state == 1) {
        keys.SetKeyState(index, 0);
        chip::trace_number(index, "On: ");
      }
    }
  }
  return newlyPressed;
}

}  // namespace

void RunHotTrackKeys(HWND owner, const QString& pinText, HotTrackKeys& keys,
                     const HotTrackHooks& hooks) {
  if (!CheckDeviceFields(owner, {{pinText, kPinFieldName, chip::PIN_SIZE}})) return;
  if (::MessageBox(owner,
                   QStringLiteral("This function is experimental. It will highlight the pressed "
                                  "X/Y coordinate of the SOLVA.\nDo you want to proceed?"),
                   QStringLiteral("Highlight key"), MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
    return;

  DeviceConnection connection;
  if (connection.ChipCount() < 1) {
    ShowDeviceError(owner, QString::fromLatin1(kNoDeviceText));
    return;
  }
  const chip::HidDevice& device = connection.Device();
  const std::vector<std::uint8_t> pin = RightAlignedHexField(pinText, chip::PIN_SIZE);
  if (chip::solva_matrix_enable(device, pin.data(), true) < 1) {
    ShowDeviceError(owner, QStringLiteral("Write error Matrix enable!"));
    return;
  }
  chip::trace_text("Start", "");

  bool chipGone = false;
  {
    const int record = chip::find_interface(device, device.interfaceName);
    chip::PendingRead read(device.interfaces[static_cast<std::size_t>(record)].readHandle);
    chip::ConfigResponse report{};
    bool stop = false;
    while (!stop) {
      int count = 0;
      const chip::PendingRead::Outcome outcome = read.wait(kHotTrackPassMs, report.data(), count);
      if (outcome == chip::PendingRead::Outcome::Failed) {
        // A read that failed, or could not even start, is not yet a chip
        // that went away: the device itself tells.
        chip::log_read_error();
        chipGone = !connection.ChipStillThere();
        break;
      }
      // A report that has not come yet leaves the previous one in place.
      stop = ApplyMatrixReport(report, keys);
      hooks.sleep(kHotTrackPassMs);
      if (hooks.stopRequested()) stop = true;
    }
  }

  chip::trace_text("Ende", "");
  if (chipGone) {
    ShowDeviceError(owner, QStringLiteral("The connection to the chip was lost. Key tracking "
                                          "has ended."));
    return;
  }
  chip::solva_matrix_enable(device, pin.data(), false);
}
