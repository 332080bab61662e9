/*
 * Runs the macro editor over the configuration image's macro records, writing each edit straight
 * into the selected record. The macro list index is the macro number, and the mode list index is
 * the mode byte at record[0], so lists and record stay in step. The slot rows are created at run
 * time, and OnCommand routes their clicks to the slot dialogs. While typing is on,
 * PreTranslateMessage turns key releases into slot entries. m_bModifierDown carries the
 * press/release alternation of Typing modifiers across relabelling, clicks and typed keys.
 */
#include "solva_editor/dialogs/macro_dlg.h"

#include <cstdio>

#include "chip/keytables.h"
#include "chip/trace.h"
#include "platform/ui/window/accessibility.h"
#include "solva_editor/dialogs/cell_time_dlg.h"
#include "solva_editor/dialogs/key_event_cell_ext.h"
#include "solva_editor/dialogs/key_event_simple_dlg.h"
#include "solva_editor/dialogs/macro_slot_text.h"

namespace {

// Slot s's row starts kSlotTop + kSlotPitch * s pixels down; slot 30 starts at 40 + 22 * 30 = 700.
constexpr int kSlotTop = 40;
constexpr int kSlotPitch = 22;
// CreatePointFont takes tenths of a point: 80 is an 8-point font.
constexpr int kSlotFontTenths = 80;
// Index equals mode byte: the mode list is filled in this order and its item index is written to
// record[0].
const char* const kModeNames[MACRO_MODE_COUNT] = {"Stable", "Typing", "Cell", "Cell Extend"};

bool IsKeyDown(UINT message) { return message == WM_KEYDOWN || message == WM_SYSKEYDOWN; }
bool IsKeyUp(UINT message) { return message == WM_KEYUP || message == WM_SYSKEYUP; }

}  // namespace

ui::DialogTemplate MacroDlgTemplate() {
  ui::DialogTemplate t;
  t.id = IDD_MACROS;
  t.caption = QStringLiteral("Macros");
  t.cx = 321;
  t.cy = 460;
  t.items = {
      ui::LeftText(0xFFFF, QStringLiteral("Mode:"), 7, 9, 28, 8),
      ui::DropDownList(IDC_MACROS_MODE_LIST, 37, 7, 54, 60),
      ui::LeftText(0xFFFF, QStringLiteral("Macro:"), 112, 9, 24, 8),
      ui::DropDownList(IDC_MACROS_MACRO_LIST, 137, 7, 70, 120),
      ui::PushButton(IDC_MACROS_CLEAR, QStringLiteral("Clear"), 212, 7, 50, 14),
      ui::PushButton(IDC_MACROS_CLOSE, QStringLiteral("Close"), 264, 7, 50, 14),
  };
  return t;
}

CMacroDlg::CMacroDlg(CWnd* parent) : CDialog(MacroDlgTemplate(), parent) {
  MapCommand(IDC_MACROS_MODE_LIST, CBN_SELCHANGE, [this] { OnCbnSelchangeMode(); });
  MapCommand(IDC_MACROS_MACRO_LIST, CBN_SELCHANGE, [this] { OnCbnSelchangeMacro(); });
  MapCommand(IDC_MACROS_CLEAR, BN_CLICKED, [this] { OnBnClickedClear(); });
  MapCommand(IDC_MACROS_CLOSE, BN_CLICKED, [this] { OnBnClickedClose(); });
}

void CMacroDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_MACROS_MACRO_LIST, m_cbMacro);
  DDX_Control(dx, IDC_MACROS_MODE_LIST, m_cbMode);
  DDX_Control(dx, IDC_MACROS_CLOSE, m_btnClose);
}

void CMacroDlg::CreateSlotButtons() {
  // Slot rows are created here in pixel rectangles, after the dialog window exists; OnInitDialog
  // calls this before anything touches m_slotButtons.
  m_font.CreatePointFont(kSlotFontTenths, Template().fontName);
  for (int s = 0; s < MACRO_SLOT_COUNT; ++s) {
    const int y = kSlotTop + kSlotPitch * s;
    const int number = s + 1;
    m_slotLabels[s].Create(QString::number(number),
                           WS_CHILD | WS_VISIBLE | SS_CENTER | SS_NOTIFY | SS_CENTERIMAGE | SS_EDITCONTROL,
                           CRect(40, y + 4, 70, y + 22), this, IDC_FIRST_SLOT_LABEL + s);
    m_slotLabels[s].SetFont(&m_font, TRUE);
    m_slotButtons[s].Create(QString(), WS_CHILD | WS_VISIBLE | BS_NOTIFY | BS_MULTILINE, CRect(70, y + 3, 420, y + 22),
                            this, IDC_FIRST_SLOT_BUTTON + s);
    m_slotButtons[s].SetFont(&m_font, TRUE);
    // A screen reader names the slot by its number and content; the number
    // beside it is its label, not loose text of the dialog.
    m_slotButtons[s].SetSlotNumber(number);
    ui::SetLabelFor(m_slotLabels[s], m_slotButtons[s]);
  }
}

BOOL CMacroDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateSlotButtons();
  for (const char* mode : kModeNames) m_cbMode.AddString(QString::fromLatin1(mode));
  for (int n = 0; n < chip::MACRO_COUNT; ++n) m_cbMacro.AddString(QStringLiteral("Macro #%1").arg(n));
  m_slotButtons[m_nCurSlot].SetButtonStyle(BS_DEFPUSHBUTTON, TRUE);
  m_cbMacro.SetCurSel(0);
  m_cbMode.SetCurSel(0);
  // SetCurSel sends no CBN_SELCHANGE, so macro 0 is loaded by calling the handler directly; it
  // also sets the mode list from the record.
  OnCbnSelchangeMacro();
  return TRUE;
}

std::uint8_t* CMacroDlg::SelectedRecord() {
  if (!m_pImage) return nullptr;
  const int n = m_cbMacro.GetCurSel();
  return n == CB_ERR ? nullptr : MacroRecordAt(*m_pImage, n);
}

int CMacroDlg::SelectedMode() const {
  const int mode = m_cbMode.GetCurSel();
  return mode == CB_ERR ? -1 : mode;
}

void CMacroDlg::ShowSlotsForMode(int mode) {
  if (mode < MACRO_STABLE || mode > MACRO_CELL_EXTEND) return;
  // Cell Extend uses only the first CELL_EXTEND_SLOT_COUNT rows; the rest are hidden, and any
  // other mode shows them again.
  const int command = mode == MACRO_CELL_EXTEND ? SW_HIDE : SW_SHOW;
  for (int s = CELL_EXTEND_SLOT_COUNT; s < MACRO_SLOT_COUNT; ++s) {
    m_slotButtons[s].ShowWindow(command);
    m_slotLabels[s].ShowWindow(command);
  }
}

void CMacroDlg::SetSlotText(int slot, const QString& text) { m_slotButtons[slot].SetText(text, QString()); }

std::uint8_t CMacroDlg::NextTypingModifierEntry(int modifier, QString& text) {
  // The flag flips on every call: the first call for a modifier gives its press and sets the flag,
  // the next its release and clears it.
  const bool down = m_bModifierDown[modifier] == 0;
  text = TypingModifierText(modifier, down);
  m_bModifierDown[modifier] = down ? 1 : 0;
  return down ? TypingPress(modifier) : TypingRelease(modifier);
}

void CMacroDlg::RelabelSlots(const std::uint8_t* record) {
  switch (record[0]) {
    case MACRO_STABLE:
      for (int s = 0; s < MACRO_SLOT_COUNT; ++s) SetSlotText(s, KeyUsageText(record[SlotByteIndex(s)]));
      break;
    case MACRO_TYPING:
      for (int s = 0; s < MACRO_SLOT_COUNT; ++s) {
        const std::uint8_t entry = record[SlotByteIndex(s)];
        const int modifier = TypingModifierOf(entry);
        QString text = KeyUsageText(entry);
        // The caller cleared the flags, so in slot order a modifier's first entry reads as its
        // press, the next as its release. The flags then match the record for the next typed or
        // chosen modifier.
        if (modifier >= 0) NextTypingModifierEntry(modifier, text);
        SetSlotText(s, text);
      }
      break;
    case MACRO_CELL:
      SetSlotText(0, TimeoutText(record[TimeoutByteIndex()]));
      for (int s = 1; s < MACRO_SLOT_COUNT; ++s) SetSlotText(s, KeyUsageText(record[SlotByteIndex(s)]));
      break;
    case MACRO_CELL_EXTEND:
      SetSlotText(0, TimeoutText(record[TimeoutByteIndex()]));
      for (int g = 1; g <= CELL_EXTEND_PAIR_COUNT; ++g)
        SetSlotText(g, CellExtendPairText(record[PairModifiersByteIndex(g)], record[PairUsageByteIndex(g)]));
      break;
    default:
      break;  // a mode byte of no mode: the slots keep their texts
  }
}

void CMacroDlg::OnCbnSelchangeMacro() {
  m_bModifierDown.fill(0);
  std::uint8_t* record = SelectedRecord();
  if (record) {
    // An erased record is cleared, as Clear does, before it is shown.
    if (record[0] == MACRO_ERASED) ClearMacroRecord(record);
    ShowSlotsForMode(record[0]);
    RelabelSlots(record);
    m_cbMode.SetCurSel(record[0]);  // a byte of no mode leaves the list without selection
  }
  m_nCurSlot = 0;
  // Focus leaves the macro list, so later key presses do not reach it.
  m_btnClose.SetFocus();
}

void CMacroDlg::OnCbnSelchangeMode() {
  const int mode = SelectedMode();
  std::uint8_t* record = SelectedRecord();
  if (record && mode >= 0) {
    // The mode is written into the record at once; slot bytes are left as they were.
    record[0] = static_cast<std::uint8_t>(mode);
    ShowSlotsForMode(mode);
    const std::uint8_t first = record[SlotByteIndex(0)];
    // Only slot 0 is relabelled; the other slots keep their texts until the macro is selected
    // again.
    SetSlotText(0, mode == MACRO_CELL || mode == MACRO_CELL_EXTEND ? TimeoutText(first) : KeyUsageText(first));
  }
  m_btnClose.SetFocus();
}

BOOL CMacroDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    // Slot buttons have no MapCommand entry; their clicks are found here by id, 2001 + s. The base
    // call still runs for every command, so mapped controls keep working.
    const int slot = static_cast<int>(LOWORD(wParam)) - IDC_FIRST_SLOT_BUTTON;
    if (slot >= 0 && slot < MACRO_SLOT_COUNT) OnSlotClicked(slot);
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CMacroDlg::OnSlotClicked(int slot) {
  // Keys released in the slot's dialog also pass this dialog's key handling;
  // they must not be typed into the slots.
  m_bTypingOff = 1;
  m_nCurSlot = slot;
  std::uint8_t* record = SelectedRecord();
  // Typing stays off from here until Clear, even when there is no record to edit.
  if (!record) return;
  switch (SelectedMode()) {
    case MACRO_STABLE:
      EditKeySlot(record, slot, false);
      break;
    case MACRO_TYPING:
      EditKeySlot(record, slot, true);
      break;
    case MACRO_CELL:
      if (slot == 0)
        EditTimeout(record);
      else
        EditKeySlot(record, slot, false);
      break;
    // Slots past the last pair do nothing in Cell Extend.
    case MACRO_CELL_EXTEND:
      if (slot == 0)
        EditTimeout(record);
      else if (IsCellExtendPair(slot))
        EditCellExtendPair(record, slot);
      break;
    default:
      break;  // no mode selected
  }
}

void CMacroDlg::EditKeySlot(std::uint8_t* record, int slot, bool typing) {
  std::uint8_t& entry = record[SlotByteIndex(slot)];
  CKeyEventSimpleDlg dialog;
  dialog.m_wInitCode = entry;
  if (dialog.DoModal() != IDOK) return;
  const std::uint8_t chosen = MacroSlotByte(dialog.m_wKeyCode);
  // In Typing mode a chosen modifier press becomes the press or release its flag calls for, so
  // choosing the same modifier twice stores a press, then a release.
  const int modifier = typing ? chip::find_modifier_press_by_code(chosen) : chip::NO_ROW;
  if (modifier != chip::NO_ROW) {
    QString text;
    entry = NextTypingModifierEntry(modifier, text);
    SetSlotText(slot, text);
    return;
  }
  entry = chosen;
  SetSlotText(slot, dialog.m_strLabel);
}

void CMacroDlg::EditTimeout(std::uint8_t* record) {
  std::uint8_t& timeout = record[TimeoutByteIndex()];
  CCellTimeDlg dialog;
  dialog.m_nTimeout = timeout;
  if (dialog.DoModal() != IDOK) return;
  timeout = dialog.m_nTimeout;
  SetSlotText(0, TimeoutText(timeout));
}

void CMacroDlg::EditCellExtendPair(std::uint8_t* record, int pair) {
  std::uint8_t& modifiers = record[PairModifiersByteIndex(pair)];
  std::uint8_t& usage = record[PairUsageByteIndex(pair)];
  CKeyEventCellExt dialog;
  dialog.m_nModifiers = modifiers;
  dialog.m_nUsage = usage;
  if (dialog.DoModal() != IDOK) return;
  modifiers = dialog.m_nModifiers;
  usage = dialog.m_nUsage;
  SetSlotText(pair, CellExtendPrefixes(modifiers) + dialog.m_strLabel);
  // m_pImage is not null here, since the record came from SelectedRecord, which needs the image.
  TraceImage();
}

void CMacroDlg::TraceImage() const {
  char prefix[8];
  for (int block = 0; block < chip::CONFIG_BLOCK_COUNT; ++block) {
    // Each block's dump starts with its number in three digits, e.g. "007: ", five characters plus
    // the terminator in the eight-byte buffer.
    std::snprintf(prefix, sizeof prefix, "%03d: ", block);
    chip::trace_hex_dump(m_pImage->data() + chip::CONFIG_BLOCK_SIZE * block, prefix);
  }
}

BOOL CMacroDlg::PreTranslateMessage(MSG* msg) {
  const int mode = SelectedMode();
  // Typing is off after a slot click, with no mode selected, and in Cell Extend, whose pairs are
  // edited only through their dialog.
  if (m_bTypingOff || mode < 0 || mode == MACRO_CELL_EXTEND) return CDialog::PreTranslateMessage(msg);
  // Direct typing: the dialog manager never sees a key-down, so Enter, Esc
  // and Tab do not act on the dialog; the key-up puts the key into the slot.
  if (IsKeyDown(msg->message)) return FALSE;
  if (IsKeyUp(msg->message)) {
    std::uint8_t* record = SelectedRecord();
    // Only a stored key moves the slot on; an unknown key leaves it. The key-up still goes on to
    // the base handler.
    if (record && TypeKey(record, mode, *msg)) AdvanceSlot(msg->wParam == VK_SPACE);
  }
  return CDialog::PreTranslateMessage(msg);
}

// Puts the released key into the current slot; false when the vocabulary has
// no row for it (nothing is stored then).
bool CMacroDlg::TypeKey(std::uint8_t* record, int mode, const MSG& msg) {
  const std::uint16_t scan = chip::key_scan_value(msg.lParam);
  // In Typing mode a modifier key toggles between its press and release entries instead of storing
  // its own usage byte.
  if (mode == MACRO_TYPING) {
    const int modifier = chip::find_modifier_press_by_scan_code(scan);
    if (modifier != chip::NO_ROW) {
      QString text;
      record[SlotByteIndex(m_nCurSlot)] = NextTypingModifierEntry(modifier, text);
      SetSlotText(m_nCurSlot, text);
      return true;
    }
  }
  const int row = chip::find_key_by_scan_code(scan);
  if (row == chip::KEY_ROW_NONE) return false;
  // Slot 0 of a Cell macro is its timeout, which only the timeout dialog sets.
  if (mode == MACRO_CELL && m_nCurSlot == 0) m_nCurSlot = 1;
  // Only the low byte of the row's code is stored: a code of 0x01E2 would be stored as 0xE2.
  const std::uint8_t usage = static_cast<std::uint8_t>(chip::KeyCodeTable[row].code & 0xFF);
  record[SlotByteIndex(m_nCurSlot)] = usage;
  SetSlotText(m_nCurSlot, KeyUsageText(usage));
  return true;
}

void CMacroDlg::AdvanceSlot(bool space) {
  // The slot just typed into gets the default-button mark and the slot before it loses it; the
  // mark is set before the move.
  m_slotButtons[m_nPrevSlot].SetButtonStyle(BS_PUSHBUTTON, TRUE);
  m_slotButtons[m_nCurSlot].SetButtonStyle(BS_DEFPUSHBUTTON, TRUE);
  // A typed space also skips the slot after it; slot 30 is the last one, which
  // further keys overwrite.
  for (int step = 0; step < (space ? 2 : 1) && m_nCurSlot < LAST_MACRO_SLOT; ++step) {
    // After a space typed into slot 4 the loop runs twice, leaving slot 5 untouched and the next
    // key going to slot 6.
    m_nPrevSlot = m_nCurSlot;
    ++m_nCurSlot;
    m_slotButtons[m_nCurSlot].SetFocus();
  }
}

void CMacroDlg::OnBnClickedClear() {
  std::uint8_t* record = SelectedRecord();
  if (record) {
    ClearMacroRecord(record);
    // The record now says Stable; the mode list and the slots follow it.
    m_cbMode.SetCurSel(MACRO_STABLE);
    ShowSlotsForMode(MACRO_STABLE);
  }
  for (int s = 0; s < MACRO_SLOT_COUNT; ++s) SetSlotText(s, QString());
  m_slotButtons[0].SetFocus();
  m_slotButtons[0].SetButtonStyle(BS_DEFPUSHBUTTON, TRUE);
  m_nCurSlot = 0;
  m_bModifierDown.fill(0);
  // Clear is what turns typing on again after a slot click.
  m_bTypingOff = 0;
}

void CMacroDlg::OnBnClickedClose() {
  if (m_pImage) ConvertErasedMacros(*m_pImage);
  EndDialog(IDCLOSE);
}
