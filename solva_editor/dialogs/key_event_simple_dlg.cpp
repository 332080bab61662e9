/*
 * Builds and runs the one-list dialog that picks a key for a Stable, Typing or Cell slot.
 * OnInitDialog fills the single-byte rows and selects the row of the key part of m_wInitCode.
 * Key-ups select a row through CaptureSelectionKey. OK returns the row's whole code and label,
 * which CMacroDlg passes through MacroSlotByte.
 */
#include "solva_editor/dialogs/key_event_simple_dlg.h"

#include "platform/ui/window/accessibility.h"

#include "chip/key_codes.h"
#include "chip/keytables.h"
#include "solva_editor/dialogs/key_selection.h"

ui::DialogTemplate KeyEventSimpleDlgTemplate() {
  ui::DialogTemplate t;
  t.id = IDD_KEY_EVENT_SIMPLE;
  t.caption = QStringLiteral("Select key");
  t.cx = 187;
  t.cy = 85;
  t.items = {
      ui::DropDownList(IDC_KEY_LIST, 44, 34, 122, 30),
      ui::LeftText(0xFFFF, QStringLiteral("Press a key or select from list."), 44, 17, 97, 8),
      ui::LeftText(0xFFFF, QStringLiteral("Key:"), 22, 35, 16, 8),
      ui::PushButton(IDC_KEY_OK, QStringLiteral("OK"), 43, 59, 50, 14),
      ui::PushButton(IDC_KEY_CANCEL, QStringLiteral("Cancel"), 94, 59, 50, 14),
  };
  return t;
}

CKeyEventSimpleDlg::CKeyEventSimpleDlg(CWnd* parent) : CDialog(KeyEventSimpleDlgTemplate(), parent) {
  MapCommand(IDC_KEY_OK, BN_CLICKED, [this] { OnBnClickedOk(); });
  MapCommand(IDC_KEY_CANCEL, BN_CLICKED, [this] { OnCancel(); });
}

void CKeyEventSimpleDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_KEY_LIST, m_cbKey);
}

BOOL CKeyEventSimpleDlg::PreTranslateMessage(MSG* msg) {
  if (CaptureSelectionKey(*msg, m_cbKey)) return FALSE;
  return CDialog::PreTranslateMessage(msg);
}

BOOL CKeyEventSimpleDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The list's label stands left of it, after it in the template.
  ui::SetAccessibleName(m_cbKey, QStringLiteral("Key:"));
  FillKeyList(m_cbKey, KEY_LIST_ROWS_SINGLE_BYTE);
  // A key part whose row lies past the first 240 rows shows "None", through SelectKeyRow's range
  // check.
  const int row =
      m_wInitCode == chip::KEYCODE_NONE ? chip::KEY_ROW_NONE : chip::find_key_row_or_none(chip::key_part(m_wInitCode));
  SelectKeyRow(m_cbKey, row);
  return TRUE;
}

void CKeyEventSimpleDlg::OnBnClickedOk() {
  const chip::KeyTableEntry& row = chip::KeyCodeTable[SelectedKeyRow(m_cbKey)];
  m_wKeyCode = row.code;
  m_strLabel = VocabularyText(row.label);
  EndDialog(IDOK);
}
