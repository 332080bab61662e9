/*
 * Helpers that keep combo item index and vocabulary row equal, which holds because FillKeyList
 * adds rows in order from row 0, and the key capture of the three key dialogs.
 */
#include "solva_editor/dialogs/key_selection.h"

#include "chip/keytables.h"

void FillKeyList(CComboBox& list, int rows) {
  for (int row = 0; row < rows && row < chip::KEY_CODE_TABLE_ROWS; ++row)
    list.AddString(VocabularyText(chip::KeyCodeTable[row].name));
}

int SelectedKeyRow(const CComboBox& list) {
  const int item = list.GetCurSel();
  return item == CB_ERR ? chip::KEY_ROW_NONE : item;
}

void SelectKeyRow(CComboBox& list, int row) {
  list.SetCurSel(row >= 0 && row < list.GetCount() ? row : chip::KEY_ROW_NONE);
}

QString VocabularyText(const char* utf8) { return QString::fromUtf8(utf8); }

bool CaptureSelectionKey(const MSG& msg, CComboBox& keyList) {
  switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return true;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      // Only the release selects, so a held key's repeated key-downs cause no lookups.
      SelectKeyRow(keyList, chip::find_key_by_scan_code(chip::key_scan_value(msg.lParam)));
      return true;
    default:
      return false;
  }
}
