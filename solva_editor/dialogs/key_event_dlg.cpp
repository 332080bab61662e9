/*
 * Builds and runs the dialog that picks a full 16-bit key code for a layer position. OnInitDialog
 * fills three lists (modifier, key, macro), each with a leading entry at index 0. ShowInitCode
 * then moves them to the code passed in m_wInitCode. OK reads the macro list first; only when it
 * stands on "None" are the key row and modifier combined into m_wKeyCode. Key-ups while the dialog
 * is open select a key row through CaptureSelectionKey.
 */
#include "solva_editor/dialogs/key_event_dlg.h"

#include "platform/ui/window/accessibility.h"

#include "chip/config_image.h"
#include "chip/key_codes.h"
#include "chip/keytables.h"
#include "solva_editor/dialogs/key_selection.h"

ui::DialogTemplate KeyEventDlgTemplate() {
  ui::DialogTemplate t;
  t.id = IDD_KEY_EVENT;
  t.caption = QStringLiteral("Select key settings");
  t.cx = 225;
  t.cy = 149;
  t.items = {
      ui::PushButton(IDC_KEY_OK, QStringLiteral("OK"), 60, 127, 50, 14),
      ui::PushButton(IDC_KEY_CANCEL, QStringLiteral("Cancel"), 114, 127, 50, 14),
      ui::DropDownList(IDC_MODIFIER_LIST, 71, 38, 114, 30),
      ui::LeftText(0xFFFF, QStringLiteral("Press a key or select from list to set the value for the X/Y position"), 7,
                   7, 210, 8),
      ui::LeftText(0xFFFF, QStringLiteral("Modifier"), 18, 40, 26, 8),
      ui::LeftText(0xFFFF, QStringLiteral("Key"), 18, 56, 13, 8),
      ui::LeftText(0xFFFF, QStringLiteral("Macro"), 18, 95, 20, 8),
      ui::LeftText(0xFFFF, QStringLiteral("Or"), 121, 76, 9, 8),
      ui::DropDownList(IDC_KEY_LIST, 71, 54, 147, 30),
      ui::DropDownList(IDC_MACRO_LIST, 71, 92, 147, 30),
  };
  return t;
}

CKeyEventDlg::CKeyEventDlg(CWnd* parent) : CDialog(KeyEventDlgTemplate(), parent) {
  MapCommand(IDC_KEY_OK, BN_CLICKED, [this] { OnBnClickedOk(); });
  MapCommand(IDC_KEY_CANCEL, BN_CLICKED, [this] { OnCancel(); });
  // A pick in the modifier or macro list moves focus to Cancel, so key presses afterwards, which
  // still reach the focused control, no longer change that list's selection; the key list has no
  // such handler.
  MapCommand(IDC_MODIFIER_LIST, CBN_SELCHANGE, [this] { OnCbnSelchangeKeyCombo(); });
  MapCommand(IDC_MACRO_LIST, CBN_SELCHANGE, [this] { OnCbnSelchangeKeyCombo(); });
}

void CKeyEventDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_MODIFIER_LIST, m_cbModifier);
  DDX_Control(dx, IDC_KEY_LIST, m_cbKey);
  DDX_Control(dx, IDC_MACRO_LIST, m_cbMacro);
  DDX_Control(dx, IDC_KEY_CANCEL, m_btnCancel);
}

BOOL CKeyEventDlg::PreTranslateMessage(MSG* msg) {
  if (CaptureSelectionKey(*msg, m_cbKey)) return FALSE;
  return CDialog::PreTranslateMessage(msg);
}

BOOL CKeyEventDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The lists' labels stand left of them but not right before them in the
  // template ("Or" does): a screen reader gets the label a sighted user reads.
  ui::SetAccessibleName(m_cbModifier, QStringLiteral("Modifier"));
  ui::SetAccessibleName(m_cbKey, QStringLiteral("Key"));
  ui::SetAccessibleName(m_cbMacro, QStringLiteral("Macro"));
  // All rows, including codes of 0x0100 and up, since this dialog stores a full 16-bit code rather
  // than one slot byte.
  FillKeyList(m_cbKey, KEY_LIST_ROWS_ALL);
  m_cbKey.SetCurSel(0);
  m_cbModifier.AddString(QStringLiteral("None"));
  for (const chip::KeyNameEntry& modifier : chip::ModifierTable) m_cbModifier.AddString(VocabularyText(modifier.name));
  m_cbModifier.SetCurSel(0);
  m_cbMacro.AddString(QStringLiteral("None"));
  for (int n = 0; n < chip::MACRO_COUNT; ++n) m_cbMacro.AddString(QStringLiteral("Macro #%1").arg(n));
  m_cbMacro.SetCurSel(0);
  // With KEYCODE_NONE every list stays on its first entry.
  if (m_wInitCode != chip::KEYCODE_NONE) ShowInitCode();
  return TRUE;
}

// The lists show the code by its class. A macro number past the last macro
// selects nothing in the macro list; a high byte that is no modifier shows
// "None" as the modifier, so OK does not make a modifier code of it.
void CKeyEventDlg::ShowInitCode() {
  const std::uint8_t classByte = static_cast<std::uint8_t>(m_wInitCode >> 8);
  switch (classByte) {
    case chip::KEYCLASS_MACRO:
      // Macro item 0 is "None", so macro n is item n + 1; a low byte of 5 selects "Macro #5" at
      // item 6. The key and modifier lists stay on their first entries.
      m_cbMacro.SetCurSel((m_wInitCode & 0xFF) + 1);
      return;
    case chip::KEYCLASS_MEDIA:
    case chip::KEYCLASS_MOUSE:
    case chip::KEYCLASS_LED:
      // These classes are looked up by the whole 16-bit code, class byte included, and the
      // modifier list stays on "None".
      SelectKeyRow(m_cbKey, chip::find_key_row_or_none(m_wInitCode));
      return;
    default: {
      // Any other high byte is taken as a modifier: the key part chooses the row and the high byte
      // the modifier item, offset by one for "None".
      SelectKeyRow(m_cbKey, chip::find_key_row_or_none(chip::key_part(m_wInitCode)));
      const int modifier = chip::find_modifier(classByte);
      m_cbModifier.SetCurSel(modifier == chip::NO_ROW ? 0 : modifier + 1);
      return;
    }
  }
}

void CKeyEventDlg::OnCbnSelchangeKeyCombo() { m_btnCancel.SetFocus(); }

void CKeyEventDlg::OnBnClickedOk() {
  const int macroItem = m_cbMacro.GetCurSel();
  // A chosen macro wins over the key and modifier lists, whatever they show.
  if (macroItem >= 1) {
    m_wKeyCode = chip::macro_key_code(macroItem - 1);
  } else {
    const chip::KeyTableEntry& row = chip::KeyCodeTable[SelectedKeyRow(m_cbKey)];
    const int modifierItem = m_cbModifier.GetCurSel();
    // Item 0 ("None") adds a modifier byte of 0; item i takes ModifierTable[i - 1].
    const std::uint8_t modifier =
        modifierItem >= 1 ? static_cast<std::uint8_t>(chip::ModifierTable[modifierItem - 1].code) : 0;
    m_wKeyCode = chip::compose_key_code(row.code, modifier);
    m_strLabel = VocabularyText(row.label);
  }
  EndDialog(IDOK);
}
