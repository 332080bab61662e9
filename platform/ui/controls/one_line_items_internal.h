// List and field items drawn on one line, as a Win32 list draws them: a line
// feed inside an item's text takes no room on the screen. The item's text
// itself stays as it was added (GetLBText and the accessible name give it whole).
#pragma once

#include <QString>
#include <QStyledItemDelegate>

namespace ui {

// The text as one line shows it: every line feed left out.
QString OneLineText(const QString& text);

// Draws and sizes a view's items by their one-line text.
class OneLineItemDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QString displayText(const QVariant& value, const QLocale& locale) const override;
};

}  // namespace ui
