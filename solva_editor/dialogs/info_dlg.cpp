#include "solva_editor/dialogs/info_dlg.h"

#include <optional>

#include "chip/config_commands.h"
#include "chip/device_search.h"
#include "platform/ui/dialogs/prompt.h"
#include "solva_editor/device/device_connection.h"
#include "solva_editor/device/device_status.h"
#include "solva_editor/dialogs/device_info_lines.h"

ui::DialogTemplate InfoDialogTemplate() {
  ui::DialogTemplate t;
  t.id = IDD_DEVICE_INFO;
  t.caption = QStringLiteral("Device Information");
  t.cx = 269;
  t.cy = 143;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.items = {
      ui::ListBox(IDC_INFO_LIST, 7, 7, 255, 99,
                  WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT),
      ui::PushButton(IDC_INFO_CLOSE, QStringLiteral("Close"), 113, 116, 50, 14),
  };
  return t;
}

InfoDlg::InfoDlg() : CDialog(InfoDialogTemplate()) {
  MapCommand(IDC_INFO_CLOSE, BN_CLICKED, [this] { OnCancel(); });
}

InfoDlg::~InfoDlg() = default;

void InfoDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_INFO_LIST, m_list);
}

BOOL InfoDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const HWND owner = GetSafeHwnd();
  DeviceConnection connection;
  if (connection.ChipCount() < 1) {
    ::MessageBox(owner, QStringLiteral("No Solvane found on USB. Please check your device."), QStringLiteral("Message"),
                 MB_OK | MB_ICONERROR);
    return TRUE;
  }
  chip::ConfigResponse info{};
  if (chip::solva_get_info(connection.Device(), info.data()) < 1) {
    ShowDeviceError(owner, QStringLiteral("Fatal error during Read/Write device."));
    return TRUE;
  }
  // An answer that carries a refusal holds no information: its box, not
  // invented values.
  const std::uint8_t status = info[chip::RESPONSE_STATUS];
  if (status != chip::CHIP_OK) {
    ReportDeviceStatus(owner, status);
    return TRUE;
  }
  std::uint16_t version = 0;
  const bool known = chip::read_version_number(connection.Device(), version, chip::VersionQueryHandle::Read);
  for (const QString& line : DeviceInfoLines(info, known ? std::optional(version) : std::nullopt, connection.Pair()))
    m_list.AddString(line);
  return TRUE;
}
