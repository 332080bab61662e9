// What a screen reader gets for a drop-down list: its name (the label that
// names it, or the chosen item when nothing does), the chosen item as its
// value, and the list of its items below it. Qt names a combo box on this
// platform by its value, so a label never reached a screen reader.
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QItemSelectionModel>

#include "platform/ui/controls/control_windows_internal.h"
#include "platform/ui/window/native_window_internal.h"

namespace ui {
namespace {

const QString kPressAction = QStringLiteral("Press");

class ComboBoxAccessible final : public QAccessibleWidget {
 public:
  explicit ComboBoxAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString label = Combo()->accessibleName();
      return label.isEmpty() ? ChosenText() : label;
    }
    if (t == QAccessible::Value) return ChosenText();
    return QAccessibleWidget::text(t);
  }

  // The one child is the list of items, as Qt's own combo box has it; while
  // the list is closed its selected item is the chosen one, as the open list
  // shows it, so a screen reader finds the choice there too.
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    if (index != 0) return nullptr;
    QAbstractItemView* list = Combo()->view();
    if (!list->isVisible() && list->selectionModel()) {
      const QModelIndex chosen = Combo()->model()->index(Combo()->currentIndex(), Combo()->modelColumn());
      list->selectionModel()->setCurrentIndex(chosen, QItemSelectionModel::ClearAndSelect);
    }
    return QAccessible::queryAccessibleInterface(list);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() == Combo()->view() ? 0 : -1;
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = Combo()->view()->isVisible();
    s.collapsed = !s.expanded;
    return s;
  }

  QStringList actionNames() const override { return {kPressAction}; }
  void doAction(const QString& name) override {
    if (name != kPressAction) return QAccessibleWidget::doAction(name);
    if (Combo()->view()->isVisible())
      Combo()->hidePopup();
    else
      Combo()->showPopup();
  }

 private:
  QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
  // The chosen item's spoken text, where the item has one.
  QString ChosenText() const {
    const QString spoken = Combo()->currentData(Qt::AccessibleTextRole).toString();
    return spoken.isEmpty() ? Combo()->currentText() : spoken;
  }
};

// Asked for every object's class in turn; answers only for the layer's combo
// boxes, which are the only combo boxes that are windows of the layer.
QAccessibleInterface* ComboBoxFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("QComboBox")) return nullptr;
  auto* combo = qobject_cast<QComboBox*>(object);
  if (!combo || !NativeLink::FromWidget(combo)) return nullptr;
  return new ComboBoxAccessible(combo);
}

}  // namespace

void InstallComboBoxAccessible() {
  static const bool installed = [] {
    QAccessible::installFactory(ComboBoxFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace ui
