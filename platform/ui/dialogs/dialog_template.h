// A dialog's layout, as its resource gives it: caption, size and font, and the
// controls with their classes, ids, texts, styles and rectangles in dialog units.
// The order of the controls is the tab order.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/ui/win32/win_messages.h"
#include "platform/ui/win32/win_types.h"

namespace ui {

enum class ControlClass { Button, Edit, Static, ComboBox, ListBox, TabControl };

// How far a control moves and grows when its window grows beyond the template's
// size, in per cent of that growth (the dynamic layout of a form).
struct DynamicLayoutItem {
  int moveX = 0;
  int moveY = 0;
  int sizeX = 0;
  int sizeY = 0;
};

struct DialogItem {
  ControlClass controlClass = ControlClass::Static;
  int id = 0xFFFF;
  QString text;
  DWORD style = 0;  // WS_CHILD and WS_VISIBLE are implied unless `hidden`
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  bool hidden = false;
  QStringList items;  // a combo box's list, as the dialog's init data gives it
  DynamicLayoutItem layout;
};

struct DialogTemplate {
  UINT id = 0;
  QString caption;
  int cx = 0;
  int cy = 0;
  QString fontName = QStringLiteral("MS Shell Dlg");
  int pointSize = 8;
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  std::vector<DialogItem> items;
};

// The usual resource statements.
DialogItem PushButton(int id, const QString& text, int x, int y, int cx, int cy, DWORD extra = 0);
DialogItem DefPushButton(int id, const QString& text, int x, int y, int cx, int cy, DWORD extra = 0);
DialogItem AutoCheckBox(int id, const QString& text, int x, int y, int cx, int cy, DWORD extra = 0);
DialogItem LeftText(int id, const QString& text, int x, int y, int cx, int cy, DWORD extra = 0);
DialogItem EditText(int id, int x, int y, int cx, int cy, DWORD extra = 0);
DialogItem DropDownList(int id, int x, int y, int cx, int cy, DWORD extra = 0);
// A list box with LBS_NOTIFY, a border and a vertical scroll bar.
DialogItem ListBox(int id, int x, int y, int cx, int cy, DWORD extra = 0);
DialogItem TabControl(int id, int x, int y, int cx, int cy, DWORD extra = 0);
// An icon static showing icon iconId (icons.h); it is as large as the icon.
DialogItem Icon(int iconId, int id, int x, int y, int cx, int cy, DWORD extra = 0);
// A drop-down list that starts with items, in their order, and no selection.
DialogItem DropDownList(int id, int x, int y, int cx, int cy, const QStringList& items, DWORD extra = 0);

}  // namespace ui
