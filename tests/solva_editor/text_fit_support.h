// Checks that the texts a person reads fit the controls that show them.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <string>

namespace fittest {

// Every item of the list fits its closed field, in the given font.
inline void ExpectListItemsFit(QComboBox* combo, const QFontMetricsF& metrics, const std::string& where) {
  ASSERT_NE(combo, nullptr) << where;
  QStyleOptionComboBox option;
  option.initFrom(combo);
  const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
  for (int i = 0; i < combo->count(); ++i)
    EXPECT_LE(metrics.horizontalAdvance(combo->itemText(i)), field.width())
        << where << " item \"" << combo->itemText(i).toStdString() << "\"";
}

}  // namespace fittest
