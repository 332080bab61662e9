// The editor's form and its pages as a screen reader gets them through Qt's
// accessibility interfaces: the name and role of every field, list, check
// box, key button and of the tab control.
#include <gtest/gtest.h>

#include <QAccessible>
#include <map>
#include <set>
#include <string>

#include "solva_editor/pages/tab_default.h"
#include "tests/solva_editor/app/accessible_names.h"
#include "tests/solva_editor/app/editor_form_fixture.h"

namespace {

// The names below access by role; the items of the drop-down lists' lists
// are not searched.
void Collect(QAccessibleInterface* access, std::map<QAccessible::Role, std::multiset<std::string>>* names) {
  for (int i = 0; access && i < access->childCount(); ++i) {
    QAccessibleInterface* child = access->child(i);
    if (!child) continue;
    (*names)[child->role()].insert(child->text(QAccessible::Name).toStdString());
    if (child->role() != QAccessible::List) Collect(child, names);
  }
}

using EditorAccessibility = edtest::EditorFormFixture;

TEST_F(EditorAccessibility, EveryControlOfTheFormAndItsPagesHasTheNameASightedUserReads) {
  std::map<QAccessible::Role, std::multiset<std::string>> names;
  Collect(QAccessible::queryAccessibleInterface(form.GetWidget()), &names);

  const edtest::FormNames expected = edtest::ExpectedFormNames();
  EXPECT_EQ(names[QAccessible::EditableText], expected.fields);
  EXPECT_EQ(names[QAccessible::ComboBox], expected.lists);
  EXPECT_EQ(names[QAccessible::CheckBox], expected.boxes);

  // The push buttons: "Default", "Load defaults", and the keys of the three
  // key pages, each named by its position.
  std::multiset<std::string> buttons = {"Default", "Load defaults"};
  for (int page = 0; page < 3; ++page)
    for (int idx = 0; idx < 16 * 24; ++idx) buttons.insert(edtest::KeyPositionName(idx));
  std::multiset<std::string> pushButtons = names[QAccessible::Button];
  // The tab strip's scroll buttons are Qt's own, named by it.
  pushButtons.erase("Scroll Left");
  pushButtons.erase("Scroll Right");
  EXPECT_EQ(pushButtons, buttons);

  QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(form.m_tabViews.GetWidget());
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->text(QAccessible::Name), QStringLiteral("Tab pages"));
  EXPECT_EQ(names[QAccessible::PageTab], (std::multiset<std::string>{"Default", "FN1", "FN2", "Mouse", "Custom data",
                                                                     "Lock Keys", "PIN", "Backlight", "LED outputs"}));
}

TEST_F(EditorAccessibility, AKeyWithACaptionIsNamedByItAndItsPosition) {
  CCustomButton& key = form.m_pTabDefault->m_keys[16 * 2 + 5];
  key.SetText(QStringLiteral("Media"), QStringLiteral("Mute"));
  QAccessibleInterface* access = QAccessible::queryAccessibleInterface(key.GetWidget());
  ASSERT_NE(access, nullptr);
  EXPECT_EQ(access->role(), QAccessible::Button);
  EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("Media Mute, Y: 2 / X: 5 / Key: 37"));
}

}  // namespace
