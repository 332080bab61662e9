/*
 * Checks what Qt accessibility reports for the layer's controls made from dialog templates.
 * Buttons, check boxes, statics and the dialog are named by their own text. An edit, list or
 * drop-down list takes its name from a label directly before it in template order, with the
 * mnemonic '&' removed. List, combo and tab items appear as named children. The fixture makes one
 * shown host with a control of each kind, and the other tests build their own hosts.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTabBar>
#include <utility>
#include <vector>

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/tab_ctrl.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

// A placeholder text makes a missing interface fail the comparison with a readable value instead
// of a null dereference.
QString TextOf(QWidget* widget, QAccessible::Text text) {
  QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
  return access ? access->text(text) : QStringLiteral("<no interface>");
}

// The names of an interface's children with the given role, in order.
QStringList ChildNames(QWidget* widget, QAccessible::Role role) {
  QStringList names;
  QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
  // A null interface gives an empty list. Null children and children of other roles are skipped.
  for (int i = 0; access && i < access->childCount(); ++i)
    if (QAccessibleInterface* child = access->child(i); child && child->role() == role)
      names << child->text(QAccessible::Name);
  return names;
}

// Two tab controls: the first with no label, the second named by the label
// "&Views:" before it.
ui::DialogTemplate TwoTabControls() {
  // The first tab control follows nothing that could label it, while the second follows the label.
  return uitest::HostTemplate({
      ui::TabControl(1100, 10, 10, 100, 40),
      ui::LeftText(1101, QStringLiteral("&Views:"), 10, 55, 40, 8),
      ui::TabControl(1102, 10, 65, 100, 30),
  });
}

class AccessibilityTest : public ::testing::Test {
 protected:
  // ASSERT in SetUp ends the test if the host cannot be created.
  void SetUp() override {
    ASSERT_TRUE(host.Create());
    host.GetWidget()->show();
  }
  QWidget* Item(int id) { return host.GetDlgItem(id)->GetWidget(); }

  // The edit and drop-down list here follow no label (a check box, a static with an edit between),
  // so they keep the names of their own content.
  uitest::RecordingDialog host{uitest::HostTemplate(
      {
          ui::PushButton(IDOK, QStringLiteral("OK"), 10, 10, 50, 14),
          ui::AutoCheckBox(1006, QStringLiteral("L CTRL"), 10, 30, 40, 10),
          ui::LeftText(1036, QStringLiteral("Modifier:"), 10, 45, 40, 8),
          ui::EditText(1001, 10, 60, 100, 12),
          ui::DropDownList(1015, 10, 75, 100, 60),
          ui::ListBox(1004, 120, 10, 100, 60),
          ui::TabControl(1000, 120, 75, 100, 40),
      },
      240, 130)};
};

TEST_F(AccessibilityTest, ButtonsCheckBoxesAndStaticsAreNamedByTheirText) {
  EXPECT_EQ(TextOf(Item(IDOK), QAccessible::Name), QStringLiteral("OK"));
  EXPECT_EQ(TextOf(Item(1006), QAccessible::Name), QStringLiteral("L CTRL"));
  EXPECT_EQ(TextOf(Item(1036), QAccessible::Name), QStringLiteral("Modifier:"));
  host.GetDlgItem(1036)->SetWindowText(QStringLiteral("Key:"));
  // The name follows SetWindowText, not just the template's text.
  EXPECT_EQ(TextOf(Item(1036), QAccessible::Name), QStringLiteral("Key:"));
  // The dialog is named by the caption that HostTemplate sets.
  EXPECT_EQ(TextOf(host.GetWidget(), QAccessible::Name), QStringLiteral("Host"));  // the caption
}

TEST_F(AccessibilityTest, EditsAndListsExposeTheirOwnTexts) {
  host.GetDlgItem(1001)->SetWindowText(QStringLiteral("3A5C7E91B2D4068A"));
  // An edit exposes its text as its value.
  EXPECT_EQ(TextOf(Item(1001), QAccessible::Value), QStringLiteral("3A5C7E91B2D4068A"));

  auto* combo = static_cast<CComboBox*>(host.GetDlgItem(1015));
  combo->AddString(QStringLiteral("Unlock"));
  combo->AddString(QStringLiteral("Lock"));
  combo->SetCurSel(1);
  // With no label before it, the drop-down list is named by its chosen item, index 1 or "Lock".
  EXPECT_EQ(TextOf(Item(1015), QAccessible::Name), QStringLiteral("Lock"));

  auto* list = static_cast<CListBox*>(host.GetDlgItem(1004));
  list->AddString(QStringLiteral("Erase count: 261"));
  list->AddString(QStringLiteral("Serialnumber: 12345678"));
  // List-box items are ListItem children in the order they were added.
  EXPECT_EQ(ChildNames(Item(1004), QAccessible::ListItem),
            (QStringList{QStringLiteral("Erase count: 261"), QStringLiteral("Serialnumber: 12345678")}));
}

// Only a label directly before an edit or list names it. A list or icon in between leaves the name
// empty. '&' is dropped and '&&' becomes '&', so "&Keys && codes:" reads "Keys & codes:".
TEST(AccessibilityNames, AnEditOrListIsNamedByTheLabelRightBeforeIt) {
  uitest::RecordingDialog host{uitest::HostTemplate({
      ui::LeftText(1100, QStringLiteral("PIN:"), 10, 10, 40, 8),
      ui::EditText(1101, 50, 10, 100, 12),
      ui::LeftText(1102, QStringLiteral("&Keys && codes:"), 10, 25, 40, 8),
      ui::ListBox(1103, 50, 25, 100, 40),
      ui::EditText(1104, 50, 70, 100, 12),  // after a list: no label
      ui::Icon(128, 1105, 10, 85, 20, 20),
      ui::EditText(1106, 50, 85, 100, 12),  // after an icon: no label
      ui::LeftText(1107, QStringLiteral("Lock mode:"), 10, 100, 40, 8),
      ui::PushButton(1108, QStringLiteral("Default"), 50, 100, 40, 14),
  })};
  ASSERT_TRUE(host.Create());
  const auto name = [&](int id) { return TextOf(host.GetDlgItem(id)->GetWidget(), QAccessible::Name); };
  EXPECT_EQ(name(1101), QStringLiteral("PIN:"));
  EXPECT_EQ(name(1103), QStringLiteral("Keys & codes:"));
  EXPECT_EQ(name(1104), QString());
  EXPECT_EQ(name(1106), QString());
  EXPECT_EQ(name(1108), QStringLiteral("Default"));  // a button keeps its own text
  // The name follows the label's text.
  host.GetDlgItem(1100)->SetWindowText(QStringLiteral("New PIN:"));
  // The name is read from the label again, so a new label text shows at once.
  EXPECT_EQ(name(1101), QStringLiteral("New PIN:"));
}

TEST_F(AccessibilityTest, TabItemsAreNamedByTheirText) {
  auto* tabs = static_cast<CTabCtrl*>(host.GetDlgItem(1000));
  tabs->InsertItem(0, QStringLiteral("Default"));
  tabs->InsertItem(1, QStringLiteral("LED outputs"));
  // The tabs live on the QTabBar inside the control, and the test needs it before reading
  // children.
  QTabBar* strip = tabs->GetWidget()->findChild<QTabBar*>();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(ChildNames(strip, QAccessible::PageTab),
            (QStringList{QStringLiteral("Default"), QStringLiteral("LED outputs")}));
}

// The tab list is named as its tab control is, not by the chosen tab, whichever
// tab is chosen; its tabs are its children and the chosen one is selected.
TEST(AccessibilityNames, ATabListIsNamedAsItsTabControlWhicheverTabIsChosen) {
  uitest::RecordingDialog host{TwoTabControls()};
  ASSERT_TRUE(host.Create());
  // The first control has no label and is named "Tab pages". The second takes "Views:" from
  // "&Views:".
  for (const auto& [id, name] :
       {std::pair{1100, QStringLiteral("Tab pages")}, std::pair{1102, QStringLiteral("Views:")}}) {
    auto* tabs = static_cast<CTabCtrl*>(host.GetDlgItem(id));
    tabs->InsertItem(0, QStringLiteral("Default"));
    tabs->InsertItem(1, QStringLiteral("&Mouse"));
    QTabBar* strip = tabs->GetWidget()->findChild<QTabBar*>();
    ASSERT_NE(strip, nullptr);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(strip);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::PageTabList);
    // Changing the chosen tab must change neither the list's name nor its children, and only the
    // chosen tab is selected. The tab "&Mouse" reads as "Mouse".
    for (int chosen : {0, 1}) {
      tabs->SetCurSel(chosen);
      EXPECT_EQ(list->text(QAccessible::Name), name) << id << " with tab " << chosen;
      EXPECT_EQ(ChildNames(strip, QAccessible::PageTab),
                (QStringList{QStringLiteral("Default"), QStringLiteral("Mouse")}));
      for (int tab : {0, 1}) {
        QAccessibleInterface* item = list->child(tab);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->state().selected, tab == chosen) << id << " tab " << tab;
        // A child's index and parent must agree with how it was reached, so navigation both ways
        // is consistent.
        EXPECT_EQ(list->indexOfChild(item), tab);
        EXPECT_EQ(item->parent()->object(), strip);
      }
    }
  }
}

// A drop-down list is named by the label before it, as a field is; its chosen
// item is its value. One with no label before it keeps its chosen item as name.
TEST(AccessibilityNames, ADropDownListIsNamedByItsLabelAndValuedByItsChoice) {
  uitest::RecordingDialog host{uitest::HostTemplate({
      ui::LeftText(1100, QStringLiteral("Debounce &time:"), 10, 10, 50, 8),
      ui::DropDownList(1101, 60, 10, 60, 40, {QStringLiteral("1 ms"), QStringLiteral("2 ms")}),
      ui::PushButton(1102, QStringLiteral("Default"), 10, 30, 40, 14),
      ui::DropDownList(1103, 60, 30, 60, 40, {QStringLiteral("Unlock"), QStringLiteral("Lock")}),
  })};
  ASSERT_TRUE(host.Create());
  auto* debounce = static_cast<CComboBox*>(host.GetDlgItem(1101));
  // Index 1 is "2 ms", the second item in the template.
  debounce->SetCurSel(1);
  QAccessibleInterface* access = QAccessible::queryAccessibleInterface(debounce->GetWidget());
  ASSERT_NE(access, nullptr);
  EXPECT_EQ(access->role(), QAccessible::ComboBox);
  // The label "Debounce &time:" gives the name without its '&'.
  EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("Debounce time:"));
  EXPECT_EQ(access->text(QAccessible::Value), QStringLiteral("2 ms"));
  // Its items are still below it, in a list.
  ASSERT_EQ(access->childCount(), 1);
  EXPECT_EQ(ChildNames(debounce->GetWidget(), QAccessible::List).size(), 1);
  EXPECT_EQ(access->child(0)->role(), QAccessible::List);
  EXPECT_EQ(access->child(0)->childCount(), 2);
  // The closed list's selected item is the chosen one.
  EXPECT_FALSE(access->child(0)->child(0)->state().selected);
  // The closed list marks the chosen item as selected and no other.
  EXPECT_TRUE(access->child(0)->child(1)->state().selected);
  EXPECT_EQ(access->child(0)->child(1)->text(QAccessible::Name), QStringLiteral("2 ms"));

  auto* lockMode = static_cast<CComboBox*>(host.GetDlgItem(1103));
  lockMode->SetCurSel(0);
  // 1103 follows a push button, not a label, so its name is its chosen item, "Unlock".
  EXPECT_EQ(TextOf(lockMode->GetWidget(), QAccessible::Name), QStringLiteral("Unlock"));
}

// An item drawn with a line feed in it is read out on one line.
TEST_F(AccessibilityTest, ListItemsWithALineFeedAreReadWithASpace) {
  auto* combo = static_cast<CComboBox*>(host.GetDlgItem(1015));
  combo->AddString(QStringLiteral("0ms"));
  combo->AddString(QStringLiteral("100\nms"));
  combo->AddString(QStringLiteral("200\r\nms"));
  combo->SetCurSel(1);
  // A lone "\n" and a "\r\n" each become one space: "100\nms" is read as "100 ms".
  EXPECT_EQ(TextOf(Item(1015), QAccessible::Value), QStringLiteral("100 ms"));
  // The combo's first child is the list of its items.
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Item(1015))->child(0);
  ASSERT_NE(list, nullptr);
  QStringList names;
  for (int i = 0; i < list->childCount(); ++i) names << list->child(i)->text(QAccessible::Name);
  EXPECT_EQ(names, (QStringList{QStringLiteral("0ms"), QStringLiteral("100 ms"), QStringLiteral("200 ms")}));
  QString text;
  combo->GetLBText(1, text);
  // Only the accessible text is changed: GetLBText returns the stored text with its line feed.
  EXPECT_EQ(text, QStringLiteral("100\nms"));  // the item itself keeps its text
}

TEST(AccessibilityNames, ATabControlIsTabPagesOrItsLabel) {
  uitest::RecordingDialog host{TwoTabControls()};
  ASSERT_TRUE(host.Create());
  // An unlabelled tab control is "Tab pages", and a labelled one takes the label without '&'.
  EXPECT_EQ(TextOf(host.GetDlgItem(1100)->GetWidget(), QAccessible::Name), QStringLiteral("Tab pages"));
  EXPECT_EQ(TextOf(host.GetDlgItem(1102)->GetWidget(), QAccessible::Name), QStringLiteral("Views:"));
}

}  // namespace
