// Enter and Esc inside a settings page do nothing: the page stays, its values
// stay, and nothing reaches the window around it.
#include <gtest/gtest.h>

#include <QComboBox>

#include "solva_editor/pages/tab_custom_data.h"
#include "solva_editor/pages/tab_led.h"
#include "solva_editor/pages/tab_lock_keys.h"
#include "solva_editor/pages/tab_mouse.h"
#include "solva_editor/pages/tab_pin.h"
#include "solva_editor/pages/tab_pwm.h"
#include "tests/solva_editor/pages/page_test_support.h"

namespace {

// A field or list of each page, and the other one of the same page Tab moves to.
template <class Page>
struct Focus;
template <>
struct Focus<CTabMouse> {
  static constexpr int first = 1001, next = 1002;
};
template <>
struct Focus<CTabCustomData> {
  // Here first and next are the same id, so the Tab test expects focus to stay on this one
  // control; CTabPin below is the same.
  static constexpr int first = 1020, next = 1020;
};
template <>
struct Focus<CTabPin> {
  static constexpr int first = 1001, next = 1001;
};
template <>
struct Focus<CTabPwm> {
  static constexpr int first = 1022, next = 1023;
};
template <>
struct Focus<CTabLockKeys> {
  static constexpr int first = 1003, next = 1004;
};
template <>
struct Focus<CTabLed> {
  static constexpr int first = 1003, next = 1004;  // the boxes start disabled
};

// Google Test makes a new fixture for each test, so every test and page type gets its own PageHost
// with the page created and shown anew.
template <class Page>
class PageKeys : public ::testing::Test {
 protected:
  pagetest::PageHost<Page> h;
};

using Pages = ::testing::Types<CTabMouse, CTabCustomData, CTabPin, CTabPwm, CTabLockKeys, CTabLed>;
// Runs every typed test below once for each of the six page types in Pages.
TYPED_TEST_SUITE(PageKeys, Pages);

TYPED_TEST(PageKeys, EnterAndEscInAFieldDoNothing) {
  auto& h = this->h;
  ASSERT_TRUE(h.created);
  QWidget* field = h.Item(Focus<TypeParam>::first);
  ASSERT_NE(field, nullptr);
  field->setFocus(Qt::OtherFocusReason);
  // Lists get no typing; other fields get a 1 typed in, so the check covers an edited value and
  // not only the one the page started with.
  if (!qobject_cast<QComboBox*>(field)) uitest::TypeText(field, QStringLiteral("1"));
  // A control with a text property is read through its window text; any other is taken to be a
  // combo box and read by its selected item.
  const QString before =
      field->property("text").isValid()
          ? h.Text(Focus<TypeParam>::first)
          : pagetest::SelectedText(*static_cast<CComboBox*>(h.page.GetDlgItem(Focus<TypeParam>::first)));
  uitest::TapKey(field, Qt::Key_Return, pagetest::kEvdevEnter, Qt::NoModifier, QStringLiteral("\r"));
  uitest::TapKey(field, Qt::Key_Escape, pagetest::kEvdevEsc, Qt::NoModifier, QString(QChar(27)));
  EXPECT_TRUE(h.page.IsWindowVisible());
  // Focus must still be on the same field after both keys, not moved to another control of the
  // page or of the host.
  EXPECT_EQ(h.host.GetWidget()->focusWidget(), field);
  const QString after =
      field->property("text").isValid()
          ? h.Text(Focus<TypeParam>::first)
          : pagetest::SelectedText(*static_cast<CComboBox*>(h.page.GetDlgItem(Focus<TypeParam>::first)));
  EXPECT_EQ(after, before);
  // The recording host counts commands, OK and Cancel separately, and all three must stay empty or
  // zero.
  EXPECT_TRUE(h.host.commands.empty());
  EXPECT_EQ(h.host.okCount, 0);
  EXPECT_EQ(h.host.cancelCount, 0);
}

TYPED_TEST(PageKeys, TabMovesInsideThePage) {
  auto& h = this->h;
  ASSERT_TRUE(h.created);
  QWidget* field = h.Item(Focus<TypeParam>::first);
  field->setFocus(Qt::OtherFocusReason);
  uitest::TapKey(field, Qt::Key_Tab, 15, Qt::NoModifier, QStringLiteral("\t"));
  // Only one Tab is pressed, so next must be the control that directly follows first in the page's
  // tab order.
  EXPECT_EQ(h.host.GetWidget()->focusWidget(), h.Item(Focus<TypeParam>::next));
}

}  // namespace
