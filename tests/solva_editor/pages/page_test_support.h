// A host for a settings page in tests: a shown top-level dialog that records
// the commands it gets, with the page created in it as the view creates it
// (Create(IDD, parent)), shown. Plus the user's ways of choosing a list item.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include "platform/ui/controls/combo_box.h"
#include "tests/platform/ui/ui_test_support.h"

namespace pagetest {

inline constexpr unsigned kEvdevEnter = 28;
inline constexpr unsigned kEvdevEsc = 1;
inline constexpr unsigned kEvdevDown = 108;
inline constexpr unsigned kEvdevUp = 103;

template <class Page>
class PageHost {
 public:
  PageHost() : host(uitest::HostTemplate({}, 500, 340)) {
    created = host.Create() && page.Create(Page::IDD, &host);
    if (!created) return;
    host.GetWidget()->show();
    page.ShowWindow(SW_SHOW);
  }
  uitest::RecordingDialog host;
  Page page;
  bool created = false;

  QWidget* Item(int id) const {
    CWnd* item = page.GetDlgItem(id);
    return item ? item->GetWidget() : nullptr;
  }
  QString Text(int id) const {
    CWnd* item = page.GetDlgItem(id);
    return item ? item->GetWindowText() : QStringLiteral("<no control>");
  }
};

// The items of a list, in order.
inline QStringList ItemsOf(const CComboBox& list) {
  QStringList items;
  for (int i = 0; i < list.GetCount(); ++i) {
    QString text;
    list.GetLBText(i, text);
    items << text;
  }
  return items;
}

inline QString SelectedText(const CComboBox& list) {
  QString text;
  if (list.GetCurSel() >= 0) list.GetLBText(list.GetCurSel(), text);
  return text;
}

// The user opens the list with a click and clicks item `index` in it.
inline bool ChooseWithMouse(CComboBox& list, int index) {
  auto* combo = qobject_cast<QComboBox*>(list.GetWidget());
  if (!combo) return false;
  QTest::mouseClick(combo, Qt::LeftButton);
  QAbstractItemView* view = combo->view();
  if (!uitest::WaitUntil([view] { return view->isVisible(); })) return false;
  const QRect rect = view->visualRect(view->model()->index(index, 0));
  // The pointer moves onto the item, then presses and releases there.
  QTest::mouseMove(view->viewport(), rect.center());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
  return uitest::WaitUntil([view] { return !view->isVisible(); });
}

// The user moves the list's selection with the arrow keys, the list closed.
inline void StepWithKeys(CComboBox& list, int steps) {
  QWidget* widget = list.GetWidget();
  widget->setFocus(Qt::OtherFocusReason);
  for (int i = 0; i < std::abs(steps); ++i)
    uitest::TapKey(widget, steps > 0 ? Qt::Key_Down : Qt::Key_Up, steps > 0 ? kEvdevDown : kEvdevUp);
}

// The user clicks a check box.
inline void ClickBox(QWidget* box) {
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

}  // namespace pagetest
