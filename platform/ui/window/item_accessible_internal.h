// What a screen reader gets for an item drawn by a widget that is no widget of
// its own (a menu item, a tab of a tab strip): the base of such interfaces. The
// item has no children and no text to set; its parent is the widget's
// interface and its window the widget's.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

namespace ui {

class ItemAccessible : public QAccessibleInterface {
 public:
  explicit ItemAccessible(QWidget* owner) : m_owner(owner) {}

  QWindow* window() const override { return m_owner ? m_owner->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_owner.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  QWidget* Owner() const { return m_owner; }
  // A rectangle of the widget's on the screen.
  QRect OnScreen(const QRect& r) const {
    return m_owner ? QRect(m_owner->mapToGlobal(r.topLeft()), r.size()) : QRect();
  }
  // The state of an item that is gone: invalid and nothing else.
  static QAccessible::State Gone() {
    QAccessible::State s;
    s.invalid = true;
    return s;
  }

 private:
  QPointer<QWidget> m_owner;
};

}  // namespace ui
