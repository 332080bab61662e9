/*
 * Builds list boxes as QListWidget windows that allow one selected row and draw each item on one
 * line. With LBS_NOTIFY set, the window tells the parent when the user changes the row or
 * double-clicks. The CListBox methods find the widget through ListOf, so each returns LB_ERR or
 * does nothing until Create has made the window.
 */
#include "platform/ui/controls/list_box.h"

#include <QListWidget>

#include "platform/ui/controls/control_windows_internal.h"
#include "platform/ui/controls/one_line_items_internal.h"
#include "platform/ui/window/native_window_internal.h"

namespace ui {
namespace {

class ListBoxWindow final : public NativeWnd<QListWidget> {
 public:
  ListBoxWindow(DWORD style, QWidget* parent) : NativeWnd(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new OneLineItemDelegate(this));
    // The style bits choose the frame and the scroll bars; without WS_VSCROLL or WS_HSCROLL that
    // bar never shows.
    setFrameShape((style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (style & LBS_NOTIFY) {
      // currentRowChanged fires for any change of the current row. The methods below block the
      // list's signals, so only the user's changes reach the parent.
      QObject::connect(this, &QListWidget::currentRowChanged, this,
                       [this](int) { NotifyParent(*this, LBN_SELCHANGE); });
      QObject::connect(this, &QListWidget::itemDoubleClicked, this,
                       [this](QListWidgetItem*) { NotifyParent(*this, LBN_DBLCLK); });
    }
  }
};

QListWidget* ListOf(const CWnd& wnd) { return qobject_cast<QListWidget*>(wnd.GetWidget()); }

}  // namespace

QWidget* NewListBoxWindow(DWORD style, QWidget* parent) { return new ListBoxWindow(style, parent); }

}  // namespace ui

BOOL CListBox::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CreateWidget([style](QWidget* in) { return ui::NewListBoxWindow(style, in); }, QString(), style, rect, parent,
                      id);
}

int CListBox::AddString(const QString& text) {
  QListWidget* list = ui::ListOf(*this);
  if (!list) return LB_ERR;
  // The blocker keeps adding from emitting signals and restores them when it goes out of scope.
  const QSignalBlocker quiet(list);
  list->addItem(text);
  // Items go at the end, so the new index is the count less one: the third item added returns 2.
  return list->count() - 1;
}

void CListBox::ResetContent() {
  if (QListWidget* list = ui::ListOf(*this)) {
    const QSignalBlocker quiet(list);
    list->clear();
  }
}

int CListBox::GetCount() const {
  QListWidget* list = ui::ListOf(*this);
  return list ? list->count() : LB_ERR;
}

int CListBox::GetText(int index, QString& text) const {
  QListWidget* list = ui::ListOf(*this);
  if (!list || index < 0 || index >= list->count()) return LB_ERR;
  text = list->item(index)->text();
  // The length counts UTF-16 units, as QString::size does.
  return static_cast<int>(text.size());
}

int CListBox::GetCurSel() const {
  QListWidget* list = ui::ListOf(*this);
  if (!list) return LB_ERR;
  const QList<QListWidgetItem*> selected = list->selectedItems();
  // Single selection leaves at most one selected item, and its row is the answer.
  return selected.isEmpty() ? LB_ERR : list->row(selected.front());
}

int CListBox::SetCurSel(int index) {
  QListWidget* list = ui::ListOf(*this);
  if (!list) return LB_ERR;
  const QSignalBlocker quiet(list);
  // Any index out of range, -1 included, clears both the selection and the current row, so
  // GetCurSel then returns LB_ERR.
  if (index < 0 || index >= list->count()) {
    list->clearSelection();
    list->setCurrentRow(-1);
    return LB_ERR;
  }
  list->setCurrentRow(index);
  return index;
}
