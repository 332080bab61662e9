// What a screen reader gets for a menu item whose text holds its accelerator
// after a tab ("New\tStrg+N", drawn right-aligned): the text before the tab,
// without the mnemonic mark, as its name, and the accelerator as its shortcut.
// The item stays what it is for everything else: its place in its menu, its
// rectangle, its states and its one action.
#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>

#include "platform/ui/docview/menu_bar_internal.h"
#include "platform/ui/window/accessibility.h"
#include "platform/ui/window/item_accessible_internal.h"

namespace ui {
namespace {

const QString kPressAction = QStringLiteral("Press");

// "&Open...\tStrg+O": "Open..." before the tab, "Strg+O" after it.
QString NamePart(const QString& text) { return NameFromLabel(text.section(QLatin1Char('\t'), 0, 0)); }
QString AcceleratorPart(const QString& text) { return text.section(QLatin1Char('\t'), 1); }

class MenuItemAccessible final : public ItemAccessible, public QAccessibleActionInterface {
 public:
  MenuItemAccessible(QMenu* menu, QAction* action) : ItemAccessible(menu), m_menu(menu), m_action(action) {}

  bool isValid() const override { return m_menu && m_action; }
  QObject* object() const override { return m_action; }

  QString text(QAccessible::Text t) const override {
    if (!m_action) return {};
    if (t == QAccessible::Name) return NamePart(m_action->text());
    if (t == QAccessible::Accelerator) return AcceleratorPart(m_action->text());
    return {};
  }

  QRect rect() const override { return isValid() ? OnScreen(m_menu->actionGeometry(m_action)) : QRect(); }
  QAccessible::Role role() const override { return QAccessible::MenuItem; }
  QAccessible::State state() const override {
    if (!isValid()) return Gone();
    QAccessible::State s;
    s.focusable = true;
    s.invisible = !m_action->isVisible() || !m_menu->isVisible();
    s.disabled = !m_action->isEnabled();
    s.focused = m_menu->activeAction() == m_action;
    s.checkable = m_action->isCheckable();
    s.checked = m_action->isChecked();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override { return {kPressAction}; }
  void doAction(const QString& name) override {
    if (name == kPressAction && isValid() && m_action->isEnabled()) m_action->trigger();
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    const QString accelerator = name == kPressAction ? text(QAccessible::Accelerator) : QString();
    return accelerator.isEmpty() ? QStringList() : QStringList{accelerator};
  }

 private:
  QPointer<QMenu> m_menu;
  QPointer<QAction> m_action;
};

// Answers for an action with an accelerator text in a menu; every other
// action keeps Qt's own item.
QAccessibleInterface* MenuItemFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("QAction")) return nullptr;
  auto* action = qobject_cast<QAction*>(object);
  if (!action || action->menu() || !action->text().contains(QLatin1Char('\t'))) return nullptr;
  for (QObject* owner : action->associatedObjects())
    if (auto* menu = qobject_cast<QMenu*>(owner)) return new MenuItemAccessible(menu, action);
  return nullptr;
}

}  // namespace

void InstallMenuItemAccessible() {
  static const bool installed = [] {
    QAccessible::installFactory(MenuItemFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace ui
