/*
 * Shows the device information in a list box. The dialog runs the info command while it
 * initialises and adds each line from DeviceInfoLines. When the command fails, its own box has
 * already appeared and the list stays empty. The Close button is mapped to OnCancel.
 */
#include "solva_editor/dialogs/info_dlg.h"

#include <optional>

#include "solva_editor/device/device_info_command.h"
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
  // The dialog's window becomes the parent of any error box. The command's connection is already
  // closed when the lines are built.
  if (const std::optional<DeviceInfoResult> read = RunDeviceInfo(GetSafeHwnd()))
    for (const QString& line : DeviceInfoLines(read->info, read->version, read->pair)) m_list.AddString(line);
  return TRUE;
}
