/*
 * Checks the lock-keys page, whose lists FN1 and FN2 each stand for one nibble of a single byte,
 * FN1 the low one and FN2 the high one, with the selected index as the nibble's value. Nibbles 0
 * to 5 select an item; a larger nibble selects nothing in its list, yet GetLockKeys gives it back
 * unchanged until a named value or the user's choice replaces it.
 */
#include "solva_editor/pages/tab_lock_keys.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "tests/solva_editor/pages/page_test_support.h"

namespace {

// Items of both lists; an item's index is the nibble it stands for.
const QStringList kKeys{"None", "Num", "Caps", "Scroll", "Compose", "Kana"};
constexpr int kFn1 = 1003;
constexpr int kFn2 = 1004;

class LockKeysPage : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.created); }
  pagetest::PageHost<CTabLockKeys> h;
};

TEST_F(LockKeysPage, ControlsTextsAndStartState) {
  EXPECT_EQ(h.page.Template().id, 316u);
  EXPECT_EQ(h.page.Template().cx, 320);
  EXPECT_EQ(h.page.Template().cy, 200);
  EXPECT_EQ(h.page.m_comboFn1.GetDlgCtrlID(), kFn1);
  EXPECT_EQ(h.page.m_comboFn2.GetDlgCtrlID(), kFn2);
  EXPECT_EQ(pagetest::ItemsOf(h.page.m_comboFn1), kKeys);
  EXPECT_EQ(pagetest::ItemsOf(h.page.m_comboFn2), kKeys);
  QStringList labels;
  for (QObject* child : h.page.GetWidget()->children())
    if (auto* label = qobject_cast<QLabel*>(child)) labels << label->text();
  EXPECT_EQ(labels, (QStringList{"Solvane supports LOCK keys (NUM, SCROLL, etc.) to execute FN keystrokes by using "
                                 "the LOCK keys.",
                                 "FN1", "Fn2"}));
  EXPECT_EQ(pagetest::SelectedText(h.page.m_comboFn1), QStringLiteral("None"));
  EXPECT_EQ(pagetest::SelectedText(h.page.m_comboFn2), QStringLiteral("None"));
  EXPECT_EQ(h.page.GetLockKeys(), 0x00);
}

TEST_F(LockKeysPage, NibblesBothWays) {
  struct Case {
    BYTE value;
    int fn1;  // selected index, -1 for none
    int fn2;
  };
  // In 0x3F the low F selects nothing in FN1 while the high 3 selects Scroll in FN2, and the whole
  // byte still reads back as 0x3F.
  const Case cases[] = {
      {0x52, 2, 5},  {0x03, 3, 0},  {0x21, 1, 2},   {0x00, 0, 0},   {0x55, 5, 5},   {0x06, -1, 0},
      {0x3F, -1, 3}, {0xF0, 0, -1}, {0x7A, -1, -1}, {0xFF, -1, -1}, {0x9C, -1, -1},
  };
  for (const Case& c : cases) {
    h.page.SetLockKeys(c.value);
    EXPECT_EQ(h.page.m_comboFn1.GetCurSel(), c.fn1 < 0 ? CB_ERR : c.fn1) << int(c.value);
    EXPECT_EQ(h.page.m_comboFn2.GetCurSel(), c.fn2 < 0 ? CB_ERR : c.fn2) << int(c.value);
    // An unnamed nibble comes back unchanged, and never moves the other one.
    EXPECT_EQ(h.page.GetLockKeys(), c.value) << int(c.value);
  }
}

TEST_F(LockKeysPage, ASelectedIndexIsTheNibble) {
  h.page.m_comboFn1.SetCurSel(3);  // "Scroll"
  h.page.m_comboFn2.SetCurSel(0);  // "None"
  // Scroll, index 3, in the low nibble and None, 0, in the high one give 0x03; index 4 in FN2 then
  // makes 0x43.
  EXPECT_EQ(h.page.GetLockKeys(), 0x03);
  h.page.m_comboFn2.SetCurSel(4);
  EXPECT_EQ(h.page.GetLockKeys(), 0x43);
}

TEST_F(LockKeysPage, TheUsersChoiceReplacesAnUnnamedNibble) {
  h.page.SetLockKeys(0x9A);
  ASSERT_TRUE(pagetest::ChooseWithMouse(h.page.m_comboFn1, 2));  // "Caps"
  // Caps, index 2, replaces the unnamed A, while the unnamed 9 of FN2 is kept: 0x92.
  EXPECT_EQ(h.page.GetLockKeys(), 0x92);
  pagetest::StepWithKeys(h.page.m_comboFn1, 1);  // "Scroll"
  EXPECT_EQ(h.page.GetLockKeys(), 0x93);
  ASSERT_TRUE(pagetest::ChooseWithMouse(h.page.m_comboFn2, 5));  // "Kana"
  // Kana, 5, in FN2 replaces the 9, giving 0x53.
  EXPECT_EQ(h.page.GetLockKeys(), 0x53);
}

TEST_F(LockKeysPage, ANamedNibbleForgetsAnEarlierUnnamedOne) {
  h.page.SetLockKeys(0x9A);
  h.page.SetLockKeys(0x21);
  // With both selections cleared the result is 0, so the unnamed 9 and A of 0x9A did not survive
  // setting 0x21.
  h.page.m_comboFn1.SetCurSel(-1);
  h.page.m_comboFn2.SetCurSel(-1);
  EXPECT_EQ(h.page.GetLockKeys(), 0x00);  // a list given no value gives 0
}

}  // namespace
