/*
 * Builds and runs the dialog that edits one Cell Extend pair: a modifier byte shown as eight check
 * boxes, and a usage byte chosen from the single-byte key list. The caller sets m_nModifiers and
 * m_nUsage before DoModal, and OnInitDialog shows them. While the dialog is open, key-ups select a
 * row through CaptureSelectionKey. OK writes both bytes and the row's label back.
 */
#include "solva_editor/dialogs/key_event_cell_ext.h"

#include "platform/ui/window/accessibility.h"

#include "chip/keytables.h"
#include "solva_editor/dialogs/key_selection.h"
#include "solva_editor/dialogs/macro_record.h"

namespace {
constexpr int IDC_MODIFIER_TEXT = 1036;
}  // namespace

ui::DialogTemplate KeyEventCellExtTemplate() {
  ui::DialogTemplate t;
  t.id = IDD_KEY_EVENT_CELL_EXT;
  t.caption = QStringLiteral("Key select for ext. cell mode");
  t.cx = 233;
  t.cy = 126;
  t.style = WS_POPUP | WS_CAPTION;  // no system menu, so no close box
  t.items = {
      ui::DropDownList(IDC_KEY_LIST, 50, 73, 122, 30),
      ui::LeftText(0xFFFF, QStringLiteral("Press a key or select from list."), 44, 17, 97, 8),
      ui::LeftText(0xFFFF, QStringLiteral("Key:"), 23, 74, 16, 8),
      ui::PushButton(IDC_KEY_OK, QStringLiteral("OK"), 65, 98, 50, 14),
      ui::PushButton(IDC_KEY_CANCEL, QStringLiteral("Cancel"), 116, 98, 50, 14),
      ui::LeftText(IDC_MODIFIER_TEXT, QStringLiteral("Modifier:"), 10, 36, 29, 8),
      ui::AutoCheckBox(1006, QStringLiteral("L CTRL"), 50, 35, 38, 10),
      ui::AutoCheckBox(1007, QStringLiteral("L Shift"), 98, 35, 36, 10),
      ui::AutoCheckBox(1008, QStringLiteral("L ALT"), 144, 35, 33, 10),
      ui::AutoCheckBox(1009, QStringLiteral("L GUI"), 187, 35, 33, 10),
      ui::AutoCheckBox(1010, QStringLiteral("R CTRL"), 50, 46, 39, 10),
      ui::AutoCheckBox(1011, QStringLiteral("R Shift"), 98, 46, 37, 10),
      ui::AutoCheckBox(1012, QStringLiteral("R ALT"), 144, 46, 35, 10),
      ui::AutoCheckBox(1013, QStringLiteral("R GUI"), 187, 46, 35, 10),
  };
  return t;
}

CKeyEventCellExt::CKeyEventCellExt(CWnd* parent) : CDialog(KeyEventCellExtTemplate(), parent) {
  MapCommand(IDC_KEY_OK, BN_CLICKED, [this] { OnBnClickedOk(); });
  MapCommand(IDC_KEY_CANCEL, BN_CLICKED, [this] { OnCancel(); });
}

void CKeyEventCellExt::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_KEY_LIST, m_cbKey);
  // Box k is bound to id 1006 + k, so bit k of the modifier byte and the k-th check box of the
  // template match.
  for (int k = 0; k < MODIFIER_BOX_COUNT; ++k) DDX_Control(dx, IDC_FIRST_MODIFIER_BOX + k, m_chkModifier[k]);
}

BOOL CKeyEventCellExt::PreTranslateMessage(MSG* msg) {
  if (CaptureSelectionKey(*msg, m_cbKey)) return FALSE;
  return CDialog::PreTranslateMessage(msg);
}

BOOL CKeyEventCellExt::OnInitDialog() {
  CDialog::OnInitDialog();
  // The list's label stands left of it, after it in the template.
  ui::SetAccessibleName(m_cbKey, QStringLiteral("Key:"));
  FillKeyList(m_cbKey, KEY_LIST_ROWS_SINGLE_BYTE);
  // Both bytes 0xFF (0xFF << 8 | 0xFF = 0xFFFF) mark a pair with nothing set: the list shows
  // "None" and no box is ticked. The uint8_t values are promoted to int before the shift, so the
  // high byte is kept.
  if ((m_nModifiers << 8 | m_nUsage) == 0xFFFF) {
    SelectKeyRow(m_cbKey, chip::KEY_ROW_NONE);
    return TRUE;
  }
  // Each set bit ticks its box; modifiers 0x05 ticks boxes 1006 and 1008 (bits 0 and 2).
  for (int k = 0; k < MODIFIER_BOX_COUNT; ++k)
    if (m_nModifiers & (1u << k)) m_chkModifier[k].SetCheck(BST_CHECKED);
  SelectKeyRow(m_cbKey, chip::find_key_row_or_none(m_nUsage));
  return TRUE;
}

void CKeyEventCellExt::OnBnClickedOk() {
  // Rebuilt from the boxes alone, so a bit whose box the user unticked is dropped.
  m_nModifiers = 0;
  for (int k = 0; k < MODIFIER_BOX_COUNT; ++k)
    if (m_chkModifier[k].GetCheck() == BST_CHECKED) m_nModifiers |= static_cast<std::uint8_t>(1u << k);
  // SelectedKeyRow gives row 0 without a selection, so this index is never CB_ERR.
  const chip::KeyTableEntry& row = chip::KeyCodeTable[SelectedKeyRow(m_cbKey)];
  m_nUsage = MacroSlotByte(row.code);
  m_strLabel = VocabularyText(row.label);
  EndDialog(IDOK);
}
