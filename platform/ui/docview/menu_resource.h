// Menu resources: a menu bar described as popups with items. An item's text
// marks its mnemonic with "&"; what follows a "\t" is shown at the right as a
// label only (there is no accelerator table behind it). A frame's menu bar is
// the menu registered under the frame's resource id.
#pragma once

#include <QString>
#include <vector>

#include "platform/ui/win32/win_types.h"

namespace ui {

struct MenuItem {
  UINT id = 0;  // 0 with an empty text and no items: a separator
  QString text;
  std::vector<MenuItem> items;  // a popup's items
  bool IsSeparator() const { return id == 0 && text.isEmpty() && items.empty(); }
  bool IsPopup() const { return !items.empty(); }
};

struct MenuResource {
  std::vector<MenuItem> popups;  // the menu bar's entries
};

MenuItem Popup(const QString& text, std::vector<MenuItem> items);
MenuItem Item(UINT id, const QString& text);
MenuItem Separator();

void RegisterMenu(UINT id, MenuResource menu);
// The menu registered under id; null when there is none.
const MenuResource* FindMenu(UINT id);

}  // namespace ui
