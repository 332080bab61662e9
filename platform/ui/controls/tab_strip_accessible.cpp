// What a screen reader gets for the strip of tabs of a tab control: a page tab
// list named as the tab control is ("Tab pages", or the label that names it),
// whichever tab is chosen, with one page tab per tab, named by its text. Qt
// names its tab bar by the chosen tab's text, so the list's name changed with
// every switch and a screen reader could not tell the list from its tab.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTabBar>
#include <vector>

#include "platform/ui/controls/control_windows_internal.h"
#include "platform/ui/window/accessibility.h"
#include "platform/ui/window/item_accessible_internal.h"
#include "platform/ui/window/native_window_internal.h"

namespace ui {
namespace {

// Whether the tab control that holds the strip has the keyboard focus.
bool ControlHasFocus(const QTabBar* strip) { return strip->parentWidget() && strip->parentWidget()->hasFocus(); }

class TabAccessible final : public ItemAccessible {
 public:
  TabAccessible(QTabBar* strip, int index) : ItemAccessible(strip), m_strip(strip), m_index(index) {}

  bool isValid() const override { return m_strip && m_index < m_strip->count(); }
  QObject* object() const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (!isValid() || t != QAccessible::Name) return {};
    return NameFromLabel(m_strip->tabText(m_index));
  }
  QRect rect() const override { return isValid() ? OnScreen(m_strip->tabRect(m_index)) : QRect(); }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QAccessible::State state() const override {
    if (!isValid()) return Gone();
    QAccessible::State s;
    const bool chosen = m_strip->currentIndex() == m_index;
    s.focusable = true;
    s.selectable = true;
    s.selected = chosen;
    s.focused = chosen && ControlHasFocus(m_strip);
    s.invisible = !m_strip->isVisible();
    s.offscreen = !m_strip->rect().intersects(m_strip->tabRect(m_index));
    s.disabled = !m_strip->isEnabled();
    return s;
  }

  int Index() const { return m_index; }
  const QTabBar* Strip() const { return m_strip; }

 private:
  QPointer<QTabBar> m_strip;
  int m_index;
};

class TabStripAccessible final : public QAccessibleWidget {
 public:
  explicit TabStripAccessible(QTabBar* strip) : QAccessibleWidget(strip, QAccessible::PageTabList) {}
  ~TabStripAccessible() override {
    for (QAccessible::Id id : m_tabs) QAccessible::deleteAccessibleInterface(id);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Strip()->parentWidget() ? Strip()->parentWidget()->accessibleName() : QString();
    return QAccessibleWidget::text(t);
  }

  // The tabs first, then the strip's own child windows (its scroll buttons).
  int childCount() const override { return Strip()->count() + QAccessibleWidget::childCount(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0) return nullptr;
    if (index >= Strip()->count()) return QAccessibleWidget::child(index - Strip()->count());
    while (m_tabs.size() <= static_cast<std::size_t>(index))
      m_tabs.push_back(
          QAccessible::registerAccessibleInterface(new TabAccessible(Strip(), static_cast<int>(m_tabs.size()))));
    return QAccessible::accessibleInterface(m_tabs[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    if (const auto* tab = dynamic_cast<const TabAccessible*>(child))
      return tab->Strip() == Strip() && tab->Index() < Strip()->count() ? tab->Index() : -1;
    const int other = QAccessibleWidget::indexOfChild(child);
    return other < 0 ? -1 : Strip()->count() + other;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const int tab = Strip()->tabAt(Strip()->mapFromGlobal(QPoint(x, y)));
    return tab >= 0 ? child(tab) : QAccessibleWidget::childAt(x, y);
  }
  QAccessibleInterface* focusChild() const override {
    return ControlHasFocus(Strip()) ? child(Strip()->currentIndex()) : nullptr;
  }

 private:
  QTabBar* Strip() const { return static_cast<QTabBar*>(widget()); }

  mutable std::vector<QAccessible::Id> m_tabs;
};

// Answers only for the strips of the layer's tab controls: tab bars inside a
// window of the layer.
QAccessibleInterface* TabStripFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("QTabBar")) return nullptr;
  auto* strip = qobject_cast<QTabBar*>(object);
  if (!strip || !strip->parentWidget() || !NativeLink::FromWidget(strip->parentWidget())) return nullptr;
  return new TabStripAccessible(strip);
}

}  // namespace

void InstallTabStripAccessible() {
  static const bool installed = [] {
    QAccessible::installFactory(TabStripFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace ui
