/*
 * Checks the form right after start-up: nine tabs over their pages, the form's pointers to those
 * pages, and the start values of fields, lists, image and command flags. It also tests how the key
 * pages share the form's image and report to its window. Tabs are switched by real mouse clicks on
 * the tab strip and by arrow keys, checking which page is shown and where the focus lands. Further
 * tests cover page sizing, the PIN Default button and the hover report of a key.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QImage>
#include <QTabBar>
#include <QTest>
#include <ostream>
#include <string>

#include "solva_editor/pages/tab_custom_data.h"
#include "solva_editor/pages/tab_default.h"
#include "solva_editor/pages/tab_fn1.h"
#include "solva_editor/pages/tab_fn2.h"
#include "solva_editor/pages/tab_led.h"
#include "solva_editor/pages/tab_lock_keys.h"
#include "solva_editor/pages/tab_mouse.h"
#include "solva_editor/pages/tab_pin.h"
#include "solva_editor/pages/tab_pwm.h"
#include "tests/solva_editor/app/editor_form_fixture.h"

namespace {

// The PIN shown at start, which the Default button and New restore.
const QString kDefaultPin = QStringLiteral("3A5C7E91B2D4068A");

class EditorFormStart : public edtest::EditorFormFixture {
 protected:
  // The QTabBar inside the tab control's widget, which is the strip the user clicks.
  QTabBar* Strip() { return form.m_tabViews.GetWidget()->findChild<QTabBar*>(); }
  void ClickTab(int index) {
    QTabBar* strip = Strip();
    ASSERT_NE(strip, nullptr);
    // The click lands at the centre of the tab's rectangle, as a user's would. Processing events
    // afterwards lets the selection change reach the form before any check runs.
    QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, strip->tabRect(index).center());
    QApplication::processEvents();
  }
  void ExpectShown(int index) {
    // Exactly one page, the one with the given index, may be visible.
    for (int i = 0; i < CTabViews::kPageCount; ++i)
      EXPECT_EQ(form.m_tabViews.Page(i)->IsWindowVisible() != 0, i == index) << "page " << i;
  }
};

TEST_F(EditorFormStart, NineTabsOverTheirPages) {
  const char* const tabs[] = {"Default",   "FN1", "FN2",       "Mouse",      "Custom data",
                              "Lock Keys", "PIN", "Backlight", "LED outputs"};
  ASSERT_EQ(form.m_tabViews.GetItemCount(), 9);
  QTabBar* strip = Strip();
  ASSERT_NE(strip, nullptr);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(strip->tabText(i), QString::fromLatin1(tabs[i]));
  EXPECT_EQ(form.m_tabViews.GetCurSel(), 0);
  // m_nCurrent must follow the control's selection. The tests below check both values after each
  // switch.
  EXPECT_EQ(form.m_tabViews.m_nCurrent, 0);
  EXPECT_TRUE(form.m_tabViews.m_bLayoutReady);
  ExpectShown(0);
  // The page classes in tab order, and the form's pointers to them.
  EXPECT_EQ(form.m_pTabDefault, dynamic_cast<CTabDefault*>(form.m_tabViews.Page(0)));
  EXPECT_EQ(form.m_pTabFn1, dynamic_cast<CTabFn1*>(form.m_tabViews.Page(1)));
  EXPECT_EQ(form.m_pTabFn2, dynamic_cast<CTabFn2*>(form.m_tabViews.Page(2)));
  EXPECT_EQ(form.m_pTabMouse, dynamic_cast<CTabMouse*>(form.m_tabViews.Page(3)));
  EXPECT_EQ(form.m_pTabCustomData, dynamic_cast<CTabCustomData*>(form.m_tabViews.Page(4)));
  EXPECT_EQ(form.m_pTabLockKeys, dynamic_cast<CTabLockKeys*>(form.m_tabViews.Page(5)));
  EXPECT_EQ(form.m_pTabPin, dynamic_cast<CTabPin*>(form.m_tabViews.Page(6)));
  EXPECT_EQ(form.m_pTabPwm, dynamic_cast<CTabPwm*>(form.m_tabViews.Page(7)));
  EXPECT_EQ(form.m_pTabLed, dynamic_cast<CTabLed*>(form.m_tabViews.Page(8)));
  for (int i = 0; i < 9; ++i) ASSERT_NE(form.m_tabViews.Page(i), nullptr);
  // The shown page lies below the tab strip, inside the tab control.
  CRect tab0;
  form.m_tabViews.GetItemRect(0, &tab0);
  const QRect page = form.m_tabViews.Page(0)->GetWidget()->geometry();
  // The page starts on the row just below the first tab's bottom edge and at its left edge.
  EXPECT_EQ(page.top(), tab0.bottom + 1);
  EXPECT_EQ(page.left(), tab0.left);
}

TEST_F(EditorFormStart, FieldsAndImageAtStart) {
  EXPECT_EQ(form.m_editPin.GetWindowText(), kDefaultPin);
  EXPECT_EQ(form.m_pTabPin->m_editNewPin.GetWindowText(), kDefaultPin);
  ASSERT_EQ(form.m_comboLockMode.GetCount(), 2);
  QString text;
  form.m_comboLockMode.GetLBText(0, text);
  EXPECT_EQ(text, QStringLiteral("Unlock"));
  form.m_comboLockMode.GetLBText(1, text);
  EXPECT_EQ(text, QStringLiteral("Lock"));
  EXPECT_EQ(form.m_comboLockMode.GetCurSel(), 0);
  // Entry i of the debounce list reads "i + 1 ms", so the start selection 2 shows "3 ms".
  ASSERT_EQ(form.m_comboDebounce.GetCount(), 255);
  form.m_comboDebounce.GetLBText(0, text);
  EXPECT_EQ(text, QStringLiteral("1 ms"));
  form.m_comboDebounce.GetLBText(254, text);
  EXPECT_EQ(text, QStringLiteral("255 ms"));
  EXPECT_EQ(form.m_comboDebounce.GetCurSel(), 2);
  for (BYTE b : form.m_image) ASSERT_EQ(b, 0xFF);
  // All nine command enable flags start at 1.
  for (int flag : {form.m_bEnableNew, form.m_bEnableSave, form.m_bEnableOpen, form.m_bEnableWrite, form.m_bEnableRead,
                   form.m_bEnableErase, form.m_bEnableInfo, form.m_bEnableMacros, form.m_bEnableHotTrack})
    EXPECT_EQ(flag, 1);
  // The PIN field takes only hex digits, 16 of them.
  EXPECT_TRUE(form.m_editPin.m_bFilter);
  EXPECT_EQ(form.m_editPin.m_nMaxLen, 16);
  EXPECT_EQ(form.m_editPin.m_strAllowed, QStringLiteral("0123456789abcdefABCDEF"));
}

TEST_F(EditorFormStart, KeyPagesWorkOnTheFormsImageAndReportToIt) {
  for (CKeyPage* page : {static_cast<CKeyPage*>(form.m_pTabDefault), static_cast<CKeyPage*>(form.m_pTabFn1),
                         static_cast<CKeyPage*>(form.m_pTabFn2)}) {
    // All three key pages share the form's image through a pointer, and each key button notifies
    // the form's window.
    EXPECT_EQ(page->m_pImage, &form.m_image);
    EXPECT_EQ(page->m_hViewWnd, form.GetSafeHwnd());
    for (const CCustomButton& key : page->m_keys) ASSERT_EQ(key.m_hNotifyWnd, form.GetSafeHwnd());
  }
  // The Default page holds pointers to the FN1 and FN2 pages.
  EXPECT_EQ(form.m_pTabDefault->m_pTabFn1, form.m_pTabFn1);
  EXPECT_EQ(form.m_pTabDefault->m_pTabFn2, form.m_pTabFn2);
  // Every key button is blank over the erased image.
  const QString blank = form.m_pTabDefault->m_keys[0].m_strCaption;
  for (const CCustomButton& key : form.m_pTabDefault->m_keys) ASSERT_EQ(key.m_strCaption, blank);
}

TEST_F(EditorFormStart, MirroredDefaultLayerIsRelabelled) {
  const QString before = form.m_pTabDefault->m_keys[20].m_strCaption;
  // Writing the image directly does not relabel the key. Only OnDefaultLayerMirrored does, so
  // without that call the caption would stay the same.
  form.m_image[2 * 20] = 0x04;  // key code 0x0004, low byte first
  form.m_image[2 * 20 + 1] = 0x00;
  form.OnDefaultLayerMirrored();
  EXPECT_NE(form.m_pTabDefault->m_keys[20].m_strCaption, before);
}

TEST_F(EditorFormStart, KeyPositionTexts) {
  // The index splits into a row of index / 16 and a column of index % 16: 53 = 3 × 16 + 5, and 383
  // = 23 × 16 + 15.
  EXPECT_EQ(KeyPositionText(53), QStringLiteral("Y: 3 / X: 5 / Key: 53"));
  EXPECT_EQ(KeyPositionText(383), QStringLiteral("Y: 23 / X: 15 / Key: 383"));
  EXPECT_EQ(KeyPositionText(0), QStringLiteral("Y: 0 / X: 0 / Key: 0"));
  EXPECT_EQ(KeyPositionText(16), QStringLiteral("Y: 1 / X: 0 / Key: 16"));
}

// A click on the tab already shown changes nothing: the focus stays on the tab
// control, where the click put it.
TEST_F(EditorFormStart, AClickOnTheShownTabLeavesTheFocusOnTheTabControl) {
  ClickTab(3);
  // The second click hits the tab that is already shown.
  ClickTab(3);
  EXPECT_EQ(form.m_tabViews.GetCurSel(), 3);
  EXPECT_EQ(form.m_tabViews.m_nCurrent, 3);
  ExpectShown(3);
  EXPECT_EQ(QApplication::focusWidget(), form.m_tabViews.GetWidget());
}

// Coming back to a page gives the focus to the control that had it when the
// page was left, on a settings page and on a key page alike.
TEST_F(EditorFormStart, AClickBackOnAPageGivesTheFocusToTheControlLastFocusedThere) {
  ClickTab(3);
  // The focus goes to a control that is not the page's first, so the focus restored on return
  // cannot come from the default rule.
  form.m_pTabMouse->m_editAxisMax.SetFocus();
  ClickTab(0);
  CCustomButton& key = form.m_pTabDefault->m_keys[53];
  key.SetFocus();
  ClickTab(3);
  EXPECT_EQ(QApplication::focusWidget(), form.m_pTabMouse->m_editAxisMax.GetWidget());
  ClickTab(0);
  EXPECT_EQ(QApplication::focusWidget(), key.GetWidget());
}

// The focused control carries its focus mark after the click.
TEST_F(EditorFormStart, TheControlAClickFocusesShowsItsFocusMark) {
  ClickTab(3);
  QWidget* list = form.m_pTabMouse->m_cbFunction.GetWidget();
  ASSERT_EQ(QApplication::focusWidget(), list);
  // The list, which took the focus from the click, is captured while focused. Once the focus moves
  // to the PIN field, its picture must differ.
  const QImage marked = list->grab().toImage();
  form.m_editPin.SetFocus();
  QApplication::processEvents();
  EXPECT_NE(list->grab().toImage(), marked);
}

// The tab list keeps its own name whichever tab is shown.
TEST_F(EditorFormStart, TheTabListKeepsItsNameAcrossASwitch) {
  QAccessibleInterface* control = QAccessible::queryAccessibleInterface(form.m_tabViews.GetWidget());
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Strip());
  ASSERT_NE(control, nullptr);
  ASSERT_NE(list, nullptr);
  // The name is checked after switching to a middle tab, the last tab and back to the first.
  for (int tab : {3, 8, 0}) {
    ClickTab(tab);
    EXPECT_EQ(control->text(QAccessible::Name), QStringLiteral("Tab pages")) << tab;
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Tab pages")) << tab;
  }
}

// Where the focus lands when a tab other than the shown one is clicked: the
// page's first control that is shown, enabled and a tab stop; a key page has
// none (its key buttons are no tab stops), so there it is the page's first
// control, the column label "X:0" above the grid.
struct ClickedTabCase {
  // The tab clicked, by index.
  int tab;
  const char* control;  // the control that gets the focus, as the page shows it
  // The focused control is looked up on each test's own form, because the controls only exist once
  // the fixture has created that form.
  CWnd* (*expected)(edtest::FormHost&);
};

// gtest uses this to print the case in failure messages.
void PrintTo(const ClickedTabCase& c, std::ostream* os) { *os << "tab " << c.tab << ": " << c.control; }

class ClickedTab : public EditorFormStart, public ::testing::WithParamInterface<ClickedTabCase> {};

TEST_P(ClickedTab, ShowsItsPageWithTheFocusInIt) {
  const ClickedTabCase& c = GetParam();
  // From another page than the one clicked.
  const int from = c.tab == 0 ? 1 : 0;
  if (from != 0) ClickTab(from);
  ClickTab(c.tab);
  EXPECT_EQ(form.m_tabViews.GetCurSel(), c.tab);
  EXPECT_EQ(form.m_tabViews.m_nCurrent, c.tab);
  ExpectShown(c.tab);
  CWnd* expected = c.expected(form);
  ASSERT_NE(expected, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), expected->GetWidget())
      << "focus on " << (CWnd::GetFocus() ? CWnd::GetFocus()->GetWindowText().toStdString() : std::string("nothing"));
}

INSTANTIATE_TEST_SUITE_P(
    EveryPage, ClickedTab,
    ::testing::Values(
        ClickedTabCase{0, "label X:0",
                       [](edtest::FormHost& f) -> CWnd* { return &f.m_pTabDefault->m_colLabelsTop[0]; }},
        ClickedTabCase{1, "label X:0", [](edtest::FormHost& f) -> CWnd* { return &f.m_pTabFn1->m_colLabelsTop[0]; }},
        ClickedTabCase{2, "label X:0", [](edtest::FormHost& f) -> CWnd* { return &f.m_pTabFn2->m_colLabelsTop[0]; }},
        ClickedTabCase{3, "list Function", [](edtest::FormHost& f) -> CWnd* { return &f.m_pTabMouse->m_cbFunction; }},
        ClickedTabCase{4, "the data field",
                       [](edtest::FormHost& f) -> CWnd* { return &f.m_pTabCustomData->m_editData; }},
        ClickedTabCase{5, "list FN1", [](edtest::FormHost& f) -> CWnd* { return &f.m_pTabLockKeys->m_comboFn1; }},
        ClickedTabCase{6, "field New PIN:", [](edtest::FormHost& f) -> CWnd* { return &f.m_pTabPin->m_editNewPin; }},
        ClickedTabCase{7, "field DAC 0 Init", [](edtest::FormHost& f) -> CWnd* { return &f.m_pTabPwm->Field(0, 0); }},
        ClickedTabCase{8, "list LED 1 (Pin X)",
                       [](edtest::FormHost& f) -> CWnd* { return &f.m_pTabLed->m_ledRows[0].m_combo; }}),
    [](const ::testing::TestParamInfo<ClickedTabCase>& info) { return "Tab" + std::to_string(info.param.tab); });

TEST_F(EditorFormStart, TabChosenByKeyboardShowsItsPageAndKeepsTheFocus) {
  form.m_tabViews.SetFocus();
  // The widget that actually took the focus is read back, so the key presses go where a user's
  // would.
  QWidget* strip = QApplication::focusWidget();
  ASSERT_NE(strip, nullptr);
  uitest::TapKey(strip, Qt::Key_Right, 106);
  QApplication::processEvents();
  // The right arrow selects tab 1 and shows its page, while the focus stays on the strip instead
  // of moving into the page.
  EXPECT_EQ(form.m_tabViews.GetCurSel(), 1);
  EXPECT_EQ(form.m_tabViews.m_nCurrent, 1);
  ExpectShown(1);
  EXPECT_EQ(QApplication::focusWidget(), strip);
  uitest::TapKey(strip, Qt::Key_Left, 105);
  QApplication::processEvents();
  ExpectShown(0);
}

TEST_F(EditorFormStart, PagesFollowTheTabControlsSize) {
  form.m_tabViews.MoveWindow(0, 0, 1200, 900);
  QApplication::processEvents();
  CRect client;
  form.m_tabViews.GetClientRect(&client);
  CRect tab0;
  form.m_tabViews.GetItemRect(0, &tab0);
  const QRect page = form.m_tabViews.Page(0)->GetWidget()->geometry();
  // The page fills the client area beyond the first tab's left edge and the strip, less 3 pixels
  // on each axis. For example, a client 1200 wide with the tab's left edge at 2 gives a page 1195
  // wide.
  EXPECT_EQ(page.width(), client.Width() - tab0.left - 3);
  EXPECT_EQ(page.height(), client.Height() - tab0.bottom - 3);
}

// Both PIN texts are changed first, so the check shows that only the form's own field is reset.
TEST_F(EditorFormStart, DefaultButtonSetsOnlyThePinField) {
  form.m_editPin.SetWindowText(QStringLiteral("1234"));
  form.m_pTabPin->m_editNewPin.SetWindowText(QStringLiteral("5678"));
  auto* button = qobject_cast<QAbstractButton*>(form.GetDlgItem(IDC_PIN_DEFAULT)->GetWidget());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("Default"));
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(form.m_editPin.GetWindowText(), kDefaultPin);
  EXPECT_EQ(form.m_pTabPin->m_editNewPin.GetWindowText(), QStringLiteral("5678"));
}

TEST_F(EditorFormStart, HoveringAKeyReportsItToTheForm) {
  CCustomButton& key = form.m_pTabFn2->m_keys[53];
  // The hover message is sent straight to the key's window, without moving any mouse.
  SendMessage(key.GetSafeHwnd(), WM_MOUSEHOVER, 0, 0);
  ASSERT_FALSE(form.keyInfo.empty());
  // The form receives the hover kind together with the key's index on its own page, 53, even
  // though the key lies on the FN2 page.
  EXPECT_EQ(form.keyInfo.back(), (std::pair<WPARAM, LPARAM>{KEYINFO_HOVER, 53}));
}

}  // namespace
