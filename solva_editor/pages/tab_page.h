// CTabPage: the base of the settings pages of the view's tab control. A page is
// a child dialog made from its template and created by the view with
// Create(IDD, tab control); it lives as long as the view. Enter and Esc inside
// a page do nothing: a page is never ended, which would hide it and leave its
// tab empty.
#pragma once

#include <QString>
#include <vector>

#include "platform/ui/controls/button.h"
#include "platform/ui/dialogs/dialog.h"
#include "solva_editor/controls/hex_edit.h"
#include "solva_editor/text/number_text.h"

class CTabPage : public CDialog {
 public:
  using CDialog::CDialog;

 protected:
  void OnOK() override {}
  void OnCancel() override {}
};

namespace pages {

// The template of a page: a child window without caption or border, in the
// dialogs' 8-point font, with its controls in tab order.
ui::DialogTemplate PageTemplate(UINT id, int cx, int cy, std::vector<ui::DialogItem> items);

// The id of a static text that no code addresses.
inline constexpr int IDC_STATIC = 0xFFFF;

// Switches a field's typing filter on with its allow list and length limit.
void SetFilter(CHexEdit& field, const QString& allowed, int maxLength);

// A decimal text of a byte, as "%d" writes it.
QString DecimalText(int value);

// Check boxes as ticked or not.
void SetTicked(CButton& box, bool ticked);

// Names a control in a table for a screen reader as a sighted user reads it:
// its row caption, then its column caption ("DAC 0 Step").
void NameTableCell(CWnd& control, const QString& row, const QString& column);
bool IsTicked(const CButton& box);

}  // namespace pages
