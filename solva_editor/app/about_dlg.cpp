/*
 * Builds the About box from an in-code template. On init it replaces the placeholder version text
 * with the file version that CVersionInfo reports.
 */
#include "solva_editor/app/about_dlg.h"

#include "solva_editor/app/command_ids.h"
#include "solva_editor/app/version_info.h"

ui::DialogTemplate AboutDialogTemplate() {
  ui::DialogTemplate t;
  t.id = IDD_ABOUTBOX;
  t.caption = QStringLiteral("Info about solva_editor");
  t.cx = 170;
  t.cy = 62;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.items = {
      ui::Icon(IDR_MAINFRAME, 0xFFFF, 14, 14, 20, 20),
      ui::LeftText(0xFFFF, QStringLiteral("solva_editor"), 42, 14, 114, 8),
      ui::LeftText(IDC_VERSION_TEXT, QStringLiteral("Version 0.0.0.0"), 42, 26, 114, 8),
      ui::DefPushButton(IDOK, QStringLiteral("OK"), 113, 41, 50, 14, WS_GROUP),
  };
  return t;
}

CAboutDlg::CAboutDlg() : CDialogEx(AboutDialogTemplate()) {}

CAboutDlg::~CAboutDlg() = default;

BOOL CAboutDlg::OnInitDialog() {
  CDialogEx::OnInitDialog();
  const CVersionInfo version;
  // The text is set only when a control with IDC_VERSION_TEXT is found; otherwise the dialog keeps
  // its template text.
  if (CWnd* text = GetDlgItem(IDC_VERSION_TEXT))
    text->SetWindowText(QStringLiteral("Version: ") + version.GetFileVersion());
  return TRUE;
}
