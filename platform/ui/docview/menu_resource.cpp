#include "platform/ui/docview/menu_resource.h"

#include <map>

namespace ui {
namespace {
std::map<UINT, MenuResource>& Menus() {
  static std::map<UINT, MenuResource> menus;
  return menus;
}
}  // namespace

MenuItem Popup(const QString& text, std::vector<MenuItem> items) { return MenuItem{0, text, std::move(items)}; }
MenuItem Item(UINT id, const QString& text) { return MenuItem{id, text, {}}; }
MenuItem Separator() { return MenuItem{}; }

void RegisterMenu(UINT id, MenuResource menu) { Menus()[id] = std::move(menu); }

const MenuResource* FindMenu(UINT id) {
  const auto it = Menus().find(id);
  return it == Menus().end() ? nullptr : &it->second;
}

}  // namespace ui
