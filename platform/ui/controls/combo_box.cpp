#include "platform/ui/controls/combo_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

#include "platform/ui/controls/control_windows_internal.h"
#include "platform/ui/controls/one_line_items_internal.h"
#include "platform/ui/controls/shared_style_internal.h"
#include "platform/ui/keys/key_routing_internal.h"
#include "platform/ui/window/accessibility.h"
#include "platform/ui/window/native_window_internal.h"

namespace ui {
namespace {

// The least number of items an open list shows before it scrolls.
constexpr int kMinVisibleItems = 30;

// The application's style, except that a drop-down list's list is a list below
// (or above) its field rather than a menu over it, as some styles make it: such
// a menu starts where the chosen item covers the field and is as tall as the
// screen allows.
class DropDownListStyle final : public QProxyStyle {
 public:
  DropDownListStyle() : QProxyStyle(QApplication::style()->name()) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// While its list is open, the control keeps the focus as far as the window
// layer goes: the keys Qt gives the list are the control's key messages, offered
// to PreTranslateMessage from the control up through its dialogs, and reach the
// list as the control's default handling.
class ComboBoxWindow final : public NativeWnd<QComboBox> {
 public:
  explicit ComboBoxWindow(QWidget* parent) : NativeWnd(parent) {
    setStyle(SharedStyle<DropDownListStyle>());
    setMaxVisibleItems(kMinVisibleItems);
    QObject::connect(this, &QComboBox::activated, this, [this](int) { NotifyParent(*this, CBN_SELCHANGE); });
  }
  bool WantsDialogKey(UINT vk) const override { return ListOpen() && (vk == VK_RETURN || vk == VK_ESCAPE); }

  // The list is made when it is first opened, not with the control: a window
  // of many drop-down lists would otherwise build every one of them at start.
  void showPopup() override {
    MakeList();
    setMaxVisibleItems(VisibleItems());
    NativeWnd<QComboBox>::showPopup();
    KeepListOffTheField();
  }
  // The control is as high as one line; the rectangle's height is the field's
  // and the open list's together.
  void Place(const QRect& rect) override {
    m_placedHeight = rect.height();
    setGeometry(rect.x(), rect.y(), rect.width(), std::min(rect.height(), sizeHint().height()));
  }

 protected:
  // The field shows the chosen item on one line, as the list does.
  void initStyleOption(QStyleOptionComboBox* option) const override {
    NativeWnd<QComboBox>::initStyleOption(option);
    option->currentText = OneLineText(option->currentText);
  }

  // The keys of a closed drop-down list. Left and Right are Up and Down;
  // PageUp and PageDown move by the open list's page; Alt+Up opens the list as
  // Alt+Down and F4 do. A move the user makes is a choice (CBN_SELCHANGE), as
  // with Up and Down.
  void keyPressEvent(QKeyEvent* event) override {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
      case Qt::Key_Space:  // does not open the list of a drop-down list
        event->ignore();
        return;
      case Qt::Key_Left:
      case Qt::Key_Right:
        if (mods == Qt::NoModifier) {
          QKeyEvent arrow(event->type(), event->key() == Qt::Key_Left ? Qt::Key_Up : Qt::Key_Down, event->modifiers(),
                          event->nativeScanCode(), event->nativeVirtualKey(), event->nativeModifiers());
          QComboBox::keyPressEvent(&arrow);
          event->setAccepted(arrow.isAccepted());
          return;
        }
        break;
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
        if (mods == Qt::NoModifier) {
          MoveByPage(event->key() == Qt::Key_PageDown ? 1 : -1);
          event->accept();
          return;
        }
        break;
      case Qt::Key_Up:
        if (mods == Qt::AltModifier) {
          showPopup();
          event->accept();
          return;
        }
        break;
      default: break;
    }
    QComboBox::keyPressEvent(event);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!m_watchingList || watched != view() || m_forwarding) return NativeWnd<QComboBox>::eventFilter(watched, event);
    switch (event->type()) {
      case QEvent::ShortcutOverride:
        // No shortcut takes a key from the open list; the key press follows.
        event->accept();
        return true;
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        RouteKeyEvent(*this, key, [this, key] { ForwardToList(key); });
        return true;
      }
      default: return NativeWnd<QComboBox>::eventFilter(watched, event);
    }
  }

 private:
  // The list's own handling of a key, in Qt's order: the shortcut check (where
  // the list closes on F4, Alt+Down and Enter), then the key event itself.
  void ForwardToList(QKeyEvent* event) {
    // Alt+Up closes the list as F4 and Alt+Down do.
    if (event->type() == QEvent::KeyPress && event->key() == Qt::Key_Up &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier) {
      hidePopup();
      return;
    }
    QPointer<QAbstractItemView> list = view();
    m_forwarding = true;
    if (event->type() == QEvent::KeyPress && list->isVisible()) {
      QKeyEvent check(QEvent::ShortcutOverride, event->key(), event->modifiers(), event->nativeScanCode(),
                      event->nativeVirtualKey(), event->nativeModifiers(), event->text(), event->isAutoRepeat(),
                      event->count());
      check.setAccepted(false);
      QCoreApplication::sendEvent(list, &check);
      if (list && !list->isVisible()) list = nullptr;  // the list acted on the key and closed
    }
    if (list) QCoreApplication::sendEvent(list, event);
    m_forwarding = false;
  }

  void MakeList() {
    if (m_watchingList) return;
    // Installed after the list's own filter, so it sees the keys first.
    view()->installEventFilter(this);
    view()->setItemDelegate(new OneLineItemDelegate(view()));
    m_watchingList = true;
  }

  bool ListOpen() const { return m_watchingList && view()->isVisible(); }

  // A page of the closed list: as a list box pages, the rows the open list
  // shows less the one that stays in sight, at least one item. Starting from
  // no selection, the move starts at the first item.
  void MoveByPage(int direction) {
    if (count() == 0) return;
    MakeList();  // the page is counted in the list's rows
    const int rows = std::min(count(), VisibleItems());
    const int step = std::max(1, rows - 1);
    const int target = std::clamp(std::max(currentIndex(), 0) + direction * step, 0, count() - 1);
    if (target == currentIndex()) return;
    setCurrentIndex(target);
    emit activated(target);
  }

  // As many items as the placed rectangle holds below the field, and never
  // fewer than kMinVisibleItems.
  int VisibleItems() const {
    const int row = count() > 0 ? view()->sizeHintForRow(0) : fontMetrics().height();
    const int fitting = row > 0 ? (m_placedHeight - height()) / row : 0;
    return std::max(kMinVisibleItems, fitting);
  }

  // The open list stands below the field or above it, touching it, never over it.
  void KeepListOffTheField() {
    QWidget* list = view()->window();
    if (!list || list == window() || !list->isVisible()) return;
    const QRect field(mapToGlobal(QPoint(0, 0)), size());
    QRect placed = list->geometry();
    if (!placed.intersects(field)) return;
    if (placed.center().y() >= field.center().y())
      placed.moveTop(field.bottom() + 1);
    else
      placed.moveBottom(field.top() - 1);
    list->setGeometry(placed);
  }

  int m_placedHeight = 0;
  bool m_watchingList = false;
  bool m_forwarding = false;
};

}  // namespace

QWidget* NewComboBoxWindow(DWORD, QWidget* parent) {
  InstallComboBoxAccessible();
  return new ComboBoxWindow(parent);
}

void AddComboBoxItems(QWidget* comboWindow, const QStringList& items) {
  auto* combo = qobject_cast<QComboBox*>(comboWindow);
  if (!combo) return;
  const int selected = combo->currentIndex();
  const QSignalBlocker quiet(combo);
  const int first = combo->count();
  combo->addItems(items);
  for (int i = first; i < combo->count(); ++i)
    if (combo->itemText(i).contains(QLatin1Char('\n')))
      combo->setItemData(i, SpokenText(combo->itemText(i)), Qt::AccessibleTextRole);
  combo->setCurrentIndex(selected);  // adding never selects
}

}  // namespace ui

namespace {
QComboBox* ComboOf(const CWnd& wnd) { return qobject_cast<QComboBox*>(wnd.GetWidget()); }
}  // namespace

BOOL CComboBox::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CreateWidget([style](QWidget* in) { return ui::NewComboBoxWindow(style, in); }, QString(), style, rect, parent,
                      id);
}

int CComboBox::AddString(const QString& text) {
  QComboBox* combo = ComboOf(*this);
  if (!combo) return CB_ERR;
  ui::AddComboBoxItems(combo, {text});
  return combo->count() - 1;
}

void CComboBox::ResetContent() {
  if (QComboBox* combo = ComboOf(*this)) {
    const QSignalBlocker quiet(combo);
    combo->clear();
  }
}

int CComboBox::GetCount() const {
  QComboBox* combo = ComboOf(*this);
  return combo ? combo->count() : CB_ERR;
}

int CComboBox::GetCurSel() const {
  QComboBox* combo = ComboOf(*this);
  return combo && combo->currentIndex() >= 0 ? combo->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int index) {
  QComboBox* combo = ComboOf(*this);
  if (!combo) return CB_ERR;
  const QSignalBlocker quiet(combo);
  if (index < 0 || index >= combo->count()) {
    combo->setCurrentIndex(-1);
    return CB_ERR;
  }
  combo->setCurrentIndex(index);
  return index;
}

int CComboBox::GetLBText(int index, QString& text) const {
  QComboBox* combo = ComboOf(*this);
  if (!combo || index < 0 || index >= combo->count()) return CB_ERR;
  text = combo->itemText(index);
  return static_cast<int>(text.size());
}
