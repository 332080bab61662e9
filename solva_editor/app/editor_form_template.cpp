// Form 101: the editor form's controls and how they follow the form's size.
#include "solva_editor/app/command_ids.h"
#include "solva_editor/app/editor_form.h"

ui::DialogTemplate ViewFormTemplate() {
  constexpr int kStatic = 0xFFFF;
  ui::DialogTemplate t;
  t.id = IDD_SOLVAEDITOR_FORM;
  t.cx = 530;
  t.cy = 320;
  t.style = WS_CHILD;
  t.items = {
      ui::TabControl(IDC_TAB_VIEWS, 7, 25, 516, 288),
      ui::LeftText(kStatic, QStringLiteral("PIN:"), 7, 7, 15, 14),
      ui::EditText(IDC_EDIT_PIN, 33, 7, 133, 14, ES_AUTOHSCROLL),
      ui::PushButton(IDC_PIN_DEFAULT, QStringLiteral("Default"), 170, 7, 50, 14),
      ui::LeftText(kStatic, QStringLiteral("Lock mode:"), 405, 7, 37, 12),
      ui::DropDownList(IDC_LOCK_MODE, 454, 7, 66, 30, {QStringLiteral("Unlock"), QStringLiteral("Lock")}),
      ui::LeftText(kStatic, QStringLiteral("Debounce time:"), 280, 7, 57, 12),
      ui::DropDownList(IDC_DEBOUNCE, 334, 7, 48, 30),
  };
  // Per control, in the order above: moves x, y and grows x, y in per cent of
  // the form's growth. The tab control takes all of it; the lock-mode and
  // debounce controls keep their distance from the right edge.
  const ui::DynamicLayoutItem layout[] = {
      {0, 0, 100, 100}, {0, 0, 0, 0},   {0, 0, 0, 0},   {0, 0, 0, 0},
      {100, 0, 0, 0},   {100, 0, 0, 0}, {100, 0, 0, 0}, {100, 0, 0, 0},
  };
  for (std::size_t i = 0; i < t.items.size(); ++i) t.items[i].layout = layout[i];
  return t;
}
