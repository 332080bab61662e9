/*
 * Helpers the settings pages share: a child-window template for a page's controls, switching on a
 * hex field's typing filter, decimal text, check-box state and screen-reader names for table
 * cells.
 */
#include "solva_editor/pages/tab_page.h"

#include "platform/ui/window/accessibility.h"

namespace pages {

ui::DialogTemplate PageTemplate(UINT id, int cx, int cy, std::vector<ui::DialogItem> items) {
  ui::DialogTemplate t;
  t.id = id;
  t.cx = cx;
  t.cy = cy;
  t.style = WS_CHILD;
  t.items = std::move(items);
  return t;
}

void SetFilter(CHexEdit& field, const QString& allowed, int maxLength) {
  field.SetAllowedChars(allowed);
  field.m_nMaxLen = static_cast<std::int16_t>(maxLength);
  field.m_bFilter = true;
}

QString DecimalText(int value) { return QString::number(value); }

void SetTicked(CButton& box, bool ticked) { box.SetCheck(ticked ? BST_CHECKED : BST_UNCHECKED); }

void NameTableCell(CWnd& control, const QString& row, const QString& column) {
  // Row and column are joined by one space: row "PWM 1" and column "Init" give "PWM 1 Init".
  ui::SetAccessibleName(control, row + QLatin1Char(' ') + column);
}

bool IsTicked(const CButton& box) { return box.GetCheck() == BST_CHECKED; }

}  // namespace pages
