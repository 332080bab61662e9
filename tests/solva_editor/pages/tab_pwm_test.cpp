/*
 * Tests the backlight page, which holds five rows of three decimal fields in m_dimRows. The
 * fixture builds a fresh page for each test, and SetUp stops the test if the page was not created.
 * SetDimLedValues reads 15 bytes at offset 15 of a device answer into the fields column by column.
 * GetDimLedValues writes the fields back to 15 bytes in the same order: Init of every row, then
 * Step, then Flags. The tests pin down that order and the typing filters of the fields.
 */
#include "solva_editor/pages/tab_pwm.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <vector>

#include "tests/solva_editor/pages/page_test_support.h"

namespace {

// Row names in the order of m_dimRows and of the row labels that follow the column headings.
const char* const kRows[] = {"DAC 0", "DAC 1", "PWM 0", "PWM 1", "PWM 2"};

// The field of row r (DAC 0 ... PWM 2) and column c (Init, Step, Flags).
int FieldId(int r, int c) { return 1022 + 3 * r + c; }

class PwmPage : public ::testing::Test {
 protected:
  // A failed ASSERT in SetUp keeps the test body from running on a page that was never created.
  void SetUp() override { ASSERT_TRUE(h.created); }
  pagetest::PageHost<CTabPwm> h;
};

TEST_F(PwmPage, ControlsTextsAndStartState) {
  EXPECT_EQ(h.page.Template().id, 315u);
  EXPECT_EQ(h.page.Template().cx, 320);
  EXPECT_EQ(h.page.Template().cy, 200);
  QStringList labels;
  for (QObject* child : h.page.GetWidget()->children())
    if (auto* label = qobject_cast<QLabel*>(child)) labels << label->text();
  QStringList expected{"The DimLED function configures the two DAC and three PWM outputs for control via keys", "Init",
                       "Step", "Flags"};
  for (const char* row : kRows) expected << QString::fromLatin1(row);
  // Compared as an ordered list: the explanation text, the three column headings, then the five
  // row names, in child order.
  EXPECT_EQ(labels, expected);
  for (int r = 0; r < 5; ++r) {
    const DimLedRow& row = h.page.m_dimRows[static_cast<std::size_t>(r)];
    EXPECT_EQ(row.m_editInit.GetDlgCtrlID(), FieldId(r, 0));
    EXPECT_EQ(row.m_editStep.GetDlgCtrlID(), FieldId(r, 1));
    EXPECT_EQ(row.m_editFlags.GetDlgCtrlID(), FieldId(r, 2));
    // Init and Step share one filter: decimal digits only, at most 3 of them.
    for (const CHexEdit* field : {&row.m_editInit, &row.m_editStep}) {
      EXPECT_EQ(field->GetWindowText(), QStringLiteral("0"));
      EXPECT_TRUE(field->m_bFilter);
      EXPECT_EQ(field->m_strAllowed, QStringLiteral("0123456789"));
      EXPECT_EQ(field->m_nMaxLen, 3);
    }
    EXPECT_EQ(row.m_editFlags.GetWindowText(), QStringLiteral("0"));
    EXPECT_TRUE(row.m_editFlags.m_bFilter);
    // Flags takes a single character, and only 0 or 1.
    EXPECT_EQ(row.m_editFlags.m_strAllowed, QStringLiteral("01"));
    EXPECT_EQ(row.m_editFlags.m_nMaxLen, 1);
  }
}

TEST_F(PwmPage, SetDimLedValuesReadsOffsets15To29InBlockOrder) {
  std::vector<BYTE> answer(30, 0xEE);  // ends with the block: nothing after it is read
  // Answer byte 15 + i holds 10 + i. Block index i is 5 * c + r, so PWM 1 (r = 3) Step (c = 1)
  // reads answer[23], which is 18.
  for (int i = 0; i < 15; ++i) answer[static_cast<std::size_t>(15 + i)] = static_cast<BYTE>(10 + i);
  h.page.SetDimLedValues(answer.data());
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(h.page.GetDlgItem(FieldId(r, c))->GetWindowText(), QString::number(10 + 5 * c + r))
          << kRows[r] << " column " << c;
}

TEST_F(PwmPage, SetDimLedValuesShowsWhatTheTypingLimitWouldNot) {
  std::vector<BYTE> answer(30, 0);
  answer[25] = 0xFF;  // Flags of DAC 0
  h.page.SetDimLedValues(answer.data());
  // A byte of 255 is shown in full even though typing in Flags allows only "0" or "1"; setting the
  // values does not go through the typing filter.
  EXPECT_EQ(h.page.m_dimRows[0].m_editFlags.GetWindowText(), QStringLiteral("255"));
  EXPECT_EQ(h.page.m_dimRows[0].m_editInit.GetWindowText(), QStringLiteral("0"));
}

TEST_F(PwmPage, TheBlockFollowsTheFieldsInInitStepFlagsOrder) {
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 3; ++c) h.page.GetDlgItem(FieldId(r, c))->SetWindowText(QString::number(100 + 10 * r + c));
  std::array<BYTE, 15> block{};
  // 300 does not fit in a byte, and the block keeps its low eight bits: 300 − 256 = 44 = 0x2C.
  h.page.GetDlgItem(FieldId(0, 0))->SetWindowText(QStringLiteral("300"));
  // An empty field is written as 0, which is the last Flags byte of the block.
  h.page.GetDlgItem(FieldId(4, 2))->SetWindowText(QString());
  h.page.GetDimLedValues(block.data());
  const std::array<BYTE, 15> expected{0x2C, 110, 120, 130, 140,    // Init of DAC 0 ... PWM 2
                                      101,  111, 121, 131, 141,    // Step
                                      102,  112, 122, 132, 0x00};  // Flags
  EXPECT_EQ(block, expected);
  // The fields read as the callers read them.
  EXPECT_EQ(h.page.Field(1, 1).GetValue(), 111);
  EXPECT_EQ(&h.page.Field(3, 2), &h.page.m_dimRows[3].m_editFlags);
}

TEST_F(PwmPage, FlagsTakeOneTypedDigitOfZeroOrOne) {
  QWidget* flags = h.page.m_dimRows[2].m_editFlags.GetWidget();
  // The field already holds its one allowed character "0", so appending "1" is refused.
  static_cast<QLineEdit*>(flags)->end(false);
  uitest::TypeText(flags, QStringLiteral("1"));
  EXPECT_EQ(h.page.m_dimRows[2].m_editFlags.GetWindowText(), QStringLiteral("0"));
  static_cast<QLineEdit*>(flags)->selectAll();
  // '2' is not allowed and is dropped, and '1' replaces the selected "0".
  uitest::TypeText(flags, QStringLiteral("21"));
  EXPECT_EQ(h.page.m_dimRows[2].m_editFlags.GetWindowText(), QStringLiteral("1"));
}

}  // namespace
