/*
 * Turns chip status bytes and short transfers into message boxes. Statuses up to CHIP_SECURED
 * index the fixed kStatusBoxes table; any other status gets a generic error box naming it in
 * decimal and hex. StepSucceeded checks a step's byte count before its status, and ShowDeviceError
 * adds the current DeviceConnection's access and turn problems to whatever text it is given.
 */
#include "solva_editor/device/device_status.h"

#include "chip/config_commands.h"
#include "platform/ui/dialogs/prompt.h"
#include "solva_editor/device/device_connection.h"
#include "solva_editor/text/number_text.h"

namespace {

struct StatusBox {
  const char* text;
  const char* caption;
  UINT icon;
};

// Statuses 0 to 4. A secured chip is an error reported with the information
// icon.
constexpr StatusBox kStatusBoxes[] = {
    {"The operation was performed successfully.", "Success", MB_ICONINFORMATION},
    {"An attempt was made to read/write from an invalid block.", kCaptionError, MB_ICONERROR},
    {"The erase counter could not be set.", kCaptionError, MB_ICONERROR},
    {"An error occurred while writing the data.", kCaptionError, MB_ICONERROR},
    {"The chip is secured and cannot be read or written.", kCaptionError, MB_ICONINFORMATION},
};

}  // namespace

// This check bounds the index into kStatusBoxes, so the table's entries must stay in step with
// chip::CHIP_SECURED.
bool HasDeviceStatusBox(std::uint8_t status) { return status <= chip::CHIP_SECURED; }

void ShowDeviceStatus(HWND owner, std::uint8_t status) {
  if (!HasDeviceStatusBox(status)) return;
  const StatusBox& box = kStatusBoxes[status];
  ::MessageBox(owner, QString::fromLatin1(box.text), QString::fromLatin1(box.caption),
               MB_OK | box.icon);
}

void ShowUnknownDeviceStatus(HWND owner, std::uint8_t status) {
  ShowDeviceError(owner, QStringLiteral("The chip answered with the unknown status %1 (0x%2).")
                             .arg(status)
                             .arg(UpperHex(status, 2)));
}

void ReportDeviceStatus(HWND owner, std::uint8_t status) {
  if (HasDeviceStatusBox(status))
    ShowDeviceStatus(owner, status);
  else
    ShowUnknownDeviceStatus(owner, status);
}

// The byte count is judged before the status byte, so a short answer shows transferError whatever
// status holds. Example: completeCount 1 and result 0 gives the transfer box even with status 0.
bool StepSucceeded(HWND owner, int result, std::uint8_t status, int completeCount,
                   const char* transferError) {
  if (result < completeCount) {
    ShowDeviceError(owner, QString::fromLatin1(transferError));
    return false;
  }
  if (status != chip::CHIP_OK) {
    ReportDeviceStatus(owner, status);
    return false;
  }
  return true;
}

void ShowDeviceError(HWND owner, const QString& text) {
  // A chip the user may not open, or one that another program holds, reads
  // as a broken one; the box keeps its text and tells each reason on a line
  // of its own.
  QString shown = text;
  if (const DeviceConnection* connection = DeviceConnection::Current()) {
    // The access problem comes first, then the turn problem. TurnProblem is asked only now, as the
    // box is about to show.
    for (const std::string& problem : {connection->AccessProblem(), connection->TurnProblem()}) {
      if (problem.empty()) continue;
      QString reason = QString::fromStdString(problem);
      // Capitalises the first letter of the sentence; empty problems were skipped above, so index
      // 0 exists.
      reason[0] = reason[0].toUpper();
      shown += QLatin1Char('\n') + reason + QLatin1Char('.');
    }
  }
  ::MessageBox(owner, shown, QString::fromLatin1(kCaptionError), MB_OK | MB_ICONERROR);
}
