/*
 * Checks that CTabViews gives each of its kPageCount tabs, by index, the expected text and the
 * page object owned by the matching member, in the order the form shows them.
 */
#include "solva_editor/pages/tab_views.h"

#include <gtest/gtest.h>

#include <QString>

#include "solva_editor/pages/tab_custom_data.h"
#include "solva_editor/pages/tab_default.h"
#include "solva_editor/pages/tab_fn1.h"
#include "solva_editor/pages/tab_fn2.h"
#include "solva_editor/pages/tab_led.h"
#include "solva_editor/pages/tab_lock_keys.h"
#include "solva_editor/pages/tab_mouse.h"
#include "solva_editor/pages/tab_pin.h"
#include "solva_editor/pages/tab_pwm.h"

namespace {

// Each tab shows its text and stands for the page of its own member, in the
// order the form shows them.
TEST(TabViews, EachTabHasItsTextAndItsTypedPage) {
  CTabViews views;
  const struct {
    const char* text;
    CDialog* page;
  } expected[] = {
      // clang-format off
      {"Default", views.m_pTabDefault.get()},   {"FN1", views.m_pTabFn1.get()},
      {"FN2", views.m_pTabFn2.get()},           {"Mouse", views.m_pTabMouse.get()},
      {"Custom data", views.m_pTabCustomData.get()}, {"Lock Keys", views.m_pTabLockKeys.get()},
      {"PIN", views.m_pTabPin.get()},           {"Backlight", views.m_pTabPwm.get()},
      {"LED outputs", views.m_pTabLed.get()},
      // clang-format on
  };
  // The table must have exactly kPageCount entries, or the build fails here, so a page added to
  // CTabViews must also be listed in this table.
  static_assert(std::size(expected) == CTabViews::kPageCount);
  for (int i = 0; i < CTabViews::kPageCount; ++i) {
    EXPECT_EQ(QString::fromLatin1(views.TabText(i)), QString::fromLatin1(expected[i].text)) << i;
    // ASSERT_NE leaves the test at the first missing page, so no later index is compared against a
    // null page.
    ASSERT_NE(views.Page(i), nullptr) << i;
    EXPECT_EQ(views.Page(i), expected[i].page) << expected[i].text;
  }
}

}  // namespace
