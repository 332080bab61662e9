/*
 * Builds DialogItem values the way a dialog resource's control statements describe them. Each
 * builder fixes the control class and the base style bits for its statement, ORs in the caller's
 * extra bits, and passes everything to Item, which fills the fields.
 */
#include "platform/ui/dialogs/dialog_template.h"

#include "platform/ui/controls/list_box.h"

namespace ui {
namespace {
// hidden, items and layout keep their defaults, so every builder makes a visible control with no
// list and no dynamic layout.
DialogItem Item(ControlClass c, int id, const QString& text, DWORD style, int x, int y, int cx, int cy) {
  DialogItem item;
  item.controlClass = c;
  item.id = id;
  item.text = text;
  item.style = style;
  item.x = x;
  item.y = y;
  item.cx = cx;
  item.cy = cy;
  return item;
}
}  // namespace

DialogItem PushButton(int id, const QString& text, int x, int y, int cx, int cy, DWORD extra) {
  return Item(ControlClass::Button, id, text, BS_PUSHBUTTON | WS_TABSTOP | extra, x, y, cx, cy);
}
// The same as PushButton except for BS_DEFPUSHBUTTON, which makes this button the default.
DialogItem DefPushButton(int id, const QString& text, int x, int y, int cx, int cy, DWORD extra) {
  return Item(ControlClass::Button, id, text, BS_DEFPUSHBUTTON | WS_TABSTOP | extra, x, y, cx, cy);
}
DialogItem AutoCheckBox(int id, const QString& text, int x, int y, int cx, int cy, DWORD extra) {
  return Item(ControlClass::Button, id, text, BS_AUTOCHECKBOX | WS_TABSTOP | extra, x, y, cx, cy);
}
DialogItem LeftText(int id, const QString& text, int x, int y, int cx, int cy, DWORD extra) {
  // Static text gets no WS_TABSTOP, so it is skipped in the tab order.
  return Item(ControlClass::Static, id, text, SS_LEFT | extra, x, y, cx, cy);
}
DialogItem EditText(int id, int x, int y, int cx, int cy, DWORD extra) {
  // Edit, combo box, list box and tab control items have empty text.
  return Item(ControlClass::Edit, id, QString(), ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | extra, x, y, cx,
              cy);
}
DialogItem DropDownList(int id, int x, int y, int cx, int cy, DWORD extra) {
  return Item(ControlClass::ComboBox, id, QString(), CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | extra, x, y, cx, cy);
}

DialogItem ListBox(int id, int x, int y, int cx, int cy, DWORD extra) {
  return Item(ControlClass::ListBox, id, QString(), LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP | extra, x, y, cx,
              cy);
}
DialogItem TabControl(int id, int x, int y, int cx, int cy, DWORD extra) {
  return Item(ControlClass::TabControl, id, QString(), WS_TABSTOP | extra, x, y, cx, cy);
}
DialogItem Icon(int iconId, int id, int x, int y, int cx, int cy, DWORD extra) {
  // The text names the icon by number, so iconId 12 gives "#12".
  return Item(ControlClass::Static, id, QStringLiteral("#%1").arg(iconId), SS_ICON | extra, x, y, cx, cy);
}

DialogItem DropDownList(int id, int x, int y, int cx, int cy, const QStringList& items, DWORD extra) {
  // Starts from the plain overload so the style bits are the same, then sets the list.
  DialogItem item = DropDownList(id, x, y, cx, cy, extra);
  item.items = items;
  return item;
}

}  // namespace ui
