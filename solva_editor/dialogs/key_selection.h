// What the three key selection dialogs share: the key list filled from the
// vocabulary, and the key capture of their PreTranslateMessage, which selects a
// released key in the key list by its scan code.
#pragma once

#include <QString>

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/window/wnd.h"

// Rows of the key list of the full key dialog: the whole vocabulary.
inline constexpr int KEY_LIST_ROWS_ALL = 333;
// Rows of the key lists of the macro slot dialogs: "None" and the single-byte
// codes up to "FN1" (0x00FF). A macro slot holds one byte, so the media and
// launch rows (0x0100 and up) would store the byte of an unrelated key.
inline constexpr int KEY_LIST_ROWS_SINGLE_BYTE = 240;

// Control ids the three dialogs share.
inline constexpr int IDC_KEY_OK = 1018;
inline constexpr int IDC_KEY_CANCEL = 1003;
inline constexpr int IDC_KEY_LIST = 1015;

// Adds the names of vocabulary rows 0 to rows - 1 to the list, in row order.
void FillKeyList(CComboBox& list, int rows);

// The vocabulary row the list stands on; row 0 ("None") without a selection.
int SelectedKeyRow(const CComboBox& list);

// Selects row in the list; row 0 when the list does not hold that row.
void SelectKeyRow(CComboBox& list, int row);

// A vocabulary text as the editor shows it.
QString VocabularyText(const char* utf8);

// The key capture of the key selection dialogs. Key-downs are kept from the
// dialog manager (no Tab, Enter or Esc handling; they still reach the focused
// control); a key-up of any kind selects the key with its scan code in the key
// list (row 0 when no row has it) and also goes on to the focused control.
// Returns true when the message is one of these and PreTranslateMessage must
// return FALSE without calling the base; false for every other message.
bool CaptureSelectionKey(const MSG& msg, CComboBox& keyList);
