/*
 * Lays out and drives the eight-row LED page. LedTemplate gives each row a caption, a list of the
 * LedOutput items and four modifier boxes under the Ctrl/Shift/Alt/GUI headings, and
 * DoDataExchange binds each row's controls through ListId and ModifierId. A row's byte lives only
 * in its controls: GetLedValue builds it from the selected item and the ticked boxes, and
 * SetLedValue spreads a byte back onto them. OnCommand keeps the boxes in step with the list on
 * each selection change, and ResetLeds puts every row back to unused.
 */
#include "solva_editor/pages/tab_led.h"

namespace {
constexpr int kModifierCount = 4;
constexpr int kFirstRowY = 44;
// Row k's controls sit at y = 44 + 30k, so the last row (k = 7) is at 254; the captions are 2
// units lower so they line up with the list text.
constexpr int kRowPitch = 30;
constexpr int kModifierX = 208;
// Box m of every row and its heading are 32 units apart, and a heading starts 4 units left of its
// box: for m = 3 the heading is at 300 and the box at 304.
constexpr int kModifierPitch = 32;

// The caption of output row k (0 to 7).
QString RowCaption(int k) { return QStringLiteral("LED %1 (Pin X)").arg(k + 1); }
}  // namespace

namespace pages {

ui::DialogTemplate LedTemplate() {
  using namespace ui;
  QStringList outputs;
  // The list texts follow kLedOutputItems in order, so a list index is an index into that table,
  // which is the index LedOutputByte and LedOutputItemOf use.
  for (const LedOutputItem& item : kLedOutputItems) outputs << QString::fromLatin1(item.text);
  std::vector<DialogItem> items{
      LeftText(IDC_STATIC, QStringLiteral("Configuring lock LED outputs"), 14, 12, 200, 8),
  };
  for (int m = 0; m < kModifierCount; ++m)
    items.push_back(LeftText(IDC_STATIC, QString::fromLatin1(kLedModifierNames[static_cast<std::size_t>(m)]),
                             kModifierX - 4 + kModifierPitch * m, 30, 28, 8));
  for (int k = 0; k < LED_OUTPUT_COUNT; ++k) {
    const int y = kFirstRowY + kRowPitch * k;
    items.push_back(LeftText(IDC_STATIC, RowCaption(k), 14, y + 2, 64, 8));
    items.push_back(DropDownList(CTabLed::ListId(k), 82, y, 112, 150, outputs));
    for (int m = 0; m < kModifierCount; ++m)
      items.push_back(
          AutoCheckBox(CTabLed::ModifierId(k, m), QString(), kModifierX + kModifierPitch * m, y + 2, 12, 10));
  }
  return PageTemplate(CTabLed::IDD, 389, 293, std::move(items));
}

}  // namespace pages

CTabLed::CTabLed(CWnd* pParent) : CTabPage(pages::LedTemplate(), pParent) {}

CTabLed::~CTabLed() = default;

LedRow* CTabLed::Row(int k) {
  // Gives null outside 0 to 7, so GetLedValue and SetLedValue ignore a bad k; DoDataExchange and
  // OnInitDialog pass only 0 to 7 and dereference the result directly.
  return k >= 0 && k < LED_OUTPUT_COUNT ? &m_ledRows[static_cast<std::size_t>(k)] : nullptr;
}

void CTabLed::DoDataExchange(CDataExchange* pDX) {
  CTabPage::DoDataExchange(pDX);
  for (int k = 0; k < LED_OUTPUT_COUNT; ++k) {
    LedRow& row = *Row(k);
    DDX_Control(pDX, ListId(k), row.m_combo);
    for (int m = 0; m < kModifierCount; ++m)
      DDX_Control(pDX, ModifierId(k, m), row.m_checkMod[static_cast<std::size_t>(m)]);
  }
}

BOOL CTabLed::OnInitDialog() {
  CTabPage::OnInitDialog();
  // The boxes have no text: each is named by its row and its column.
  for (int k = 0; k < LED_OUTPUT_COUNT; ++k)
    for (int m = 0; m < kModifierCount; ++m)
      pages::NameTableCell(Row(k)->m_checkMod[static_cast<std::size_t>(m)], RowCaption(k),
                           QString::fromLatin1(kLedModifierNames[static_cast<std::size_t>(m)]));
  ResetLeds();
  return TRUE;
}

BOOL CTabLed::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Only selection changes are handled here; every command, this one included, still reaches
  // CTabPage below.
  if (HIWORD(wParam) == CBN_SELCHANGE) {
    for (LedRow& row : m_ledRows) {
      // The row is found by matching the sending control's id, which is in LOWORD(wParam), against
      // each row's list.
      if (row.m_combo.GetDlgCtrlID() != LOWORD(wParam)) continue;
      const bool takesModifiers = LedItemTakesModifiers(row.m_combo.GetCurSel());
      for (CButton& box : row.m_checkMod) {
        // Every box is unticked even when the new item takes modifiers, so switching from "Locking
        // + X" to "Sticky + X" drops the modifier bits chosen before.
        pages::SetTicked(box, false);
        box.EnableWindow(takesModifiers);
      }
    }
  }
  return CTabPage::OnCommand(wParam, lParam);
}

void CTabLed::ResetLeds() {
  for (LedRow& row : m_ledRows) {
    // LED_ITEM_OFF (index 10) is "Off, LED not used", whose byte is 0xFF.
    row.m_combo.SetCurSel(LED_ITEM_OFF);
    for (CButton& box : row.m_checkMod) {
      box.EnableWindow(FALSE);
      pages::SetTicked(box, false);
    }
  }
}

BYTE CTabLed::GetLedValue(int k) {
  LedRow* row = Row(k);
  if (!row) return 0xFF;
  BYTE modifiers = 0;
  // Example: "Sticky + X" with Ctrl and Alt ticked gives modifiers 0x01 | 0x04 = 0x05, and
  // LedOutputByte returns 0x30 | 0x05 = 0x35.
  for (int m = 0; m < kModifierCount; ++m)
    if (pages::IsTicked(row->m_checkMod[static_cast<std::size_t>(m)]))
      modifiers |= kLedModifierBits[static_cast<std::size_t>(m)];
  return LedOutputByte(row->m_combo.GetCurSel(), modifiers);
}

void CTabLed::SetLedValue(int k, BYTE value) {
  LedRow* row = Row(k);
  if (!row) return;
  // Example: 0x35 selects item 9, "Sticky + X"; the loop below then enables all four boxes and
  // ticks Ctrl (0x01) and Alt (0x04).
  const int item = LedOutputItemOf(value);
  row->m_combo.SetCurSel(item);
  // For an item without modifiers the boxes are left untouched, so any ticks from before stay
  // until ResetLeds or a selection change clears them.
  if (!LedItemTakesModifiers(item)) return;
  for (int m = 0; m < kModifierCount; ++m) {
    CButton& box = row->m_checkMod[static_cast<std::size_t>(m)];
    box.EnableWindow(TRUE);
    if (value & kLedModifierBits[static_cast<std::size_t>(m)]) pages::SetTicked(box, true);
  }
}
