/*
 * Backs drop-down list combo boxes with a Qt combo box that tells its parent CBN_SELCHANGE when
 * the user picks an item. Each CComboBox method looks up that widget with ComboOf and answers
 * CB_ERR when there is none. Program changes run under a QSignalBlocker, so they never look like a
 * user's choice.
 */
#include "platform/ui/combo_box.h"

#include <QComboBox>
#include <QKeyEvent>

#include "platform/ui/native_window.h"

namespace ui {
namespace {

class ComboBoxWindow final : public NativeWnd<QComboBox> {
 public:
  ComboBoxWindow() {
    // Qt emits activated only for a choice the user makes, not for setCurrentIndex, so the
    // program's own selections raise no CBN_SELCHANGE.
    QObject::connect(this, &QComboBox::activated, this, [this](int) { NotifyParent(*this, CBN_SELCHANGE); });
  }
  // The control is as high as one line; the rectangle's height is the list's.
  void Place(const QRect& rect) override {
    // For example, a 24-pixel size hint and a 200-pixel rectangle give a 24-pixel control.
    setGeometry(rect.x(), rect.y(), rect.width(), std::min(rect.height(), sizeHint().height()));
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Space does not open the list of a drop-down list.
    if (event->key() == Qt::Key_Space) {
      // Ignoring the event passes Space on to the parent widget instead of opening the list.
      event->ignore();
      return;
    }
    QComboBox::keyPressEvent(event);
  }
};

}  // namespace

QWidget* NewComboBoxWindow(DWORD) { return new ComboBoxWindow; }

}  // namespace ui

namespace {
// Null when the window's widget is not a QComboBox.
QComboBox* ComboOf(const CWnd& wnd) { return qobject_cast<QComboBox*>(wnd.GetWidget()); }
}  // namespace

BOOL CComboBox::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CreateWidget(ui::NewComboBoxWindow(style), QString(), style, rect, parent, id);
}

int CComboBox::AddString(const QString& text) {
  QComboBox* combo = ComboOf(*this);
  if (!combo) return CB_ERR;
  // Qt selects the first item when one is added to an empty combo box, so the old selection is
  // restored afterwards: -1 stays -1.
  const int selected = combo->currentIndex();
  const QSignalBlocker quiet(combo);
  combo->addItem(text);
  combo->setCurrentIndex(selected);  // adding never selects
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
  // With 3 items, an index of 3 or -1 clears the selection and returns CB_ERR.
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
  // The length is counted in QString code units.
  return static_cast<int>(text.size());
}
