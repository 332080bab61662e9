/*
 * Builds the "Timeout" dialog from a template and fills its drop-down with 0 ms and then 100 ms to
 * 25400 ms in 100 ms steps, 255 items in all, so the item index times 100 is the timeout.
 * m_nTimeout carries the selection both ways: it is set before the dialog runs and read after OK.
 */
#include "solva_editor/dialogs/cell_time_dlg.h"

namespace {
constexpr int kOkButton = 1018;
constexpr int kLastTimeoutMs = 25400;
constexpr int kTimeoutStepMs = 100;
}  // namespace

ui::DialogTemplate CellTimeDlgTemplate() {
  ui::DialogTemplate t;
  t.id = IDD_CELL_TIME;
  t.caption = QStringLiteral("Timeout");
  t.cx = 157;
  t.cy = 51;
  t.items = {
      ui::LeftText(0xFFFF, QStringLiteral("Setting the timeout for character change."), 8, 7, 140, 8),
      ui::DropDownList(IDC_TIMEOUT_LIST, 9, 23, 86, 100),
      ui::PushButton(kOkButton, QStringLiteral("OK"), 98, 22, 50, 14),
  };
  return t;
}

CCellTimeDlg::CCellTimeDlg(CWnd* parent) : CDialog(CellTimeDlgTemplate(), parent) {
  MapCommand(kOkButton, BN_CLICKED, [this] { OnBnClickedOk(); });
}

void CCellTimeDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_TIMEOUT_LIST, m_cbTimeout);
}

BOOL CCellTimeDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The items after the first carry a line feed before "ms", as they always have.
  m_cbTimeout.AddString(QStringLiteral("0ms"));
  for (int ms = kTimeoutStepMs; ms <= kLastTimeoutMs; ms += kTimeoutStepMs)
    m_cbTimeout.AddString(QStringLiteral("%1\nms").arg(ms));
  m_cbTimeout.SetCurSel(m_nTimeout);  // 255 selects nothing
  return TRUE;
}

void CCellTimeDlg::OnBnClickedOk() {
  const int item = m_cbTimeout.GetCurSel();
  // Indices run from 0 to 254, so 0xFF never collides with an item and marks no selection.
  // Example: item 12 is stored as 12 and means 1200 ms.
  m_nTimeout = item == CB_ERR ? 0xFF : static_cast<std::uint8_t>(item);
  EndDialog(IDOK);
}
