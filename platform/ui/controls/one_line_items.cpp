#include "platform/ui/controls/one_line_items_internal.h"

namespace ui {

QString OneLineText(const QString& text) {
  QString line = text;
  line.remove(QLatin1Char('\n'));
  return line;
}

// The base class would turn each line feed into a line break.
QString OneLineItemDelegate::displayText(const QVariant& value, const QLocale& locale) const {
  if (value.userType() == QMetaType::QString) return OneLineText(value.toString());
  return QStyledItemDelegate::displayText(value, locale);
}

}  // namespace ui
