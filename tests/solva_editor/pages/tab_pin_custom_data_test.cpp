/*
 * Checks the PIN page and the custom-data page. Each test builds a page through pagetest::PageHost
 * and stops if it was not created. It then either reads the dialog template, the static texts and
 * the hex field's filter settings, or types into the field and reads back its text and bytes. Both
 * fields accept the same 22 hex characters but have different length limits: 32 digits give 16
 * bytes of custom data, and 16 digits give an 8-byte PIN.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "solva_editor/pages/tab_custom_data.h"
#include "solva_editor/pages/tab_pin.h"
#include "tests/solva_editor/pages/page_test_support.h"

namespace {

// Digits, lower-case letters and upper-case letters make 10 + 6 + 6 = 22 characters. A field's
// m_strAllowed must equal this string exactly, order included.
const QString kHexDigits = QStringLiteral("0123456789abcdefABCDEF");

TEST(CustomDataPage, TextFieldAndStartState) {
  pagetest::PageHost<CTabCustomData> h;
  ASSERT_TRUE(h.created);
  EXPECT_EQ(h.page.Template().id, 318u);
  EXPECT_EQ(h.page.Template().cx, 320);
  EXPECT_EQ(h.page.Template().cy, 200);
  EXPECT_EQ(h.Text(1021), QStringLiteral("Here user specific data (16 BYTE) can be stored on the Brisko.\nThis data "
                                         "can only be changed if the Mirelle has been deleted."));
  EXPECT_EQ(h.page.m_editData.GetDlgCtrlID(), 1020);
  // The field starts with 32 'F' digits, which is the full 32-digit limit.
  EXPECT_EQ(h.page.m_editData.GetWindowText(), QString(32, QLatin1Char('F')));
  EXPECT_TRUE(h.page.m_editData.m_bFilter);
  EXPECT_EQ(h.page.m_editData.m_strAllowed, kHexDigits);
  EXPECT_EQ(h.page.m_editData.m_nMaxLen, 32);
  EXPECT_EQ(h.page.GetWidget()->focusWidget(), h.page.m_editData.GetWidget());

  BYTE data[16] = {};
  // GetBytes reads two digits per byte, so 32 'F' digits give 16 bytes and each is 0xFF.
  EXPECT_EQ(h.page.m_editData.GetBytes(data, 16), 16);
  for (BYTE b : data) EXPECT_EQ(b, 0xFF);
}

TEST(CustomDataPage, TypingIsHexOnlyUpTo32Digits) {
  pagetest::PageHost<CTabCustomData> h;
  ASSERT_TRUE(h.created);
  QWidget* field = h.page.m_editData.GetWidget();
  // The field is already full at 32 digits, so the text is selected first and typing replaces it
  // rather than being refused.
  static_cast<QLineEdit*>(field)->selectAll();
  uitest::TypeText(field, QStringLiteral("0aG1 B"));
  // 'G' and the blank are not in the allowed set and are dropped, so "0aG1 B" leaves "0a1B" with
  // its letter case kept.
  EXPECT_EQ(h.page.m_editData.GetWindowText(), QStringLiteral("0a1B"));
  h.page.m_editData.SetWindowText(QString(32, QLatin1Char('0')));
  // With the cursor after 32 digits, a 33rd typed digit is refused and the length stays 32.
  static_cast<QLineEdit*>(field)->end(false);
  uitest::TypeText(field, QStringLiteral("1"));
  EXPECT_EQ(h.page.m_editData.GetWindowTextLength(), 32);
}

TEST(PinPage, TextLabelFieldAndStartState) {
  pagetest::PageHost<CTabPin> h;
  ASSERT_TRUE(h.created);
  EXPECT_EQ(h.page.Template().id, 317u);
  EXPECT_EQ(h.page.Template().cx, 320);
  EXPECT_EQ(h.page.Template().cy, 200);
  EXPECT_EQ(h.Text(1019),
            QStringLiteral("For the Mirelle, a user - defined PIN can be stored, which enables the following data to "
                           "be entered from other users.The standard PIN is '3A5C7E91B2D4068A' and will be set after "
                           "an erase.The PIN can only be changed if the Mirelle has been deleted."));
  auto* explanation = qobject_cast<QLabel*>(h.Item(1019));
  ASSERT_NE(explanation, nullptr);
  EXPECT_TRUE(explanation->alignment() & Qt::AlignHCenter);
  bool labelled = false;
  // Scans only the page's direct children; one label with the exact text "New PIN:" is enough.
  for (QObject* child : h.page.GetWidget()->children())
    if (auto* label = qobject_cast<QLabel*>(child)) labelled |= label->text() == QStringLiteral("New PIN:");
  EXPECT_TRUE(labelled);
  EXPECT_EQ(h.page.m_editNewPin.GetDlgCtrlID(), 1001);
  EXPECT_EQ(h.page.m_editNewPin.GetWindowText(), QString());  // the view fills it
  EXPECT_TRUE(h.page.m_editNewPin.m_bFilter);
  EXPECT_EQ(h.page.m_editNewPin.m_strAllowed, kHexDigits);
  EXPECT_EQ(h.page.m_editNewPin.m_nMaxLen, 16);
}

TEST(PinPage, TypingStopsAt16HexDigits) {
  pagetest::PageHost<CTabPin> h;
  ASSERT_TRUE(h.created);
  QWidget* field = h.page.m_editNewPin.GetWidget();
  field->setFocus();
  // Seventeen digits are typed, and the 17th ('A') is refused at the 16-digit limit.
  uitest::TypeText(field, QStringLiteral("0123456789abcdefA"));
  EXPECT_EQ(h.page.m_editNewPin.GetWindowText(), QStringLiteral("0123456789abcdef"));
  BYTE pin[8] = {};
  EXPECT_EQ(h.page.m_editNewPin.GetBytes(pin, 8), 8);
  // Bytes follow the text order: "01" is the first byte and "ef" is the eighth.
  EXPECT_EQ(pin[0], 0x01);
  EXPECT_EQ(pin[7], 0xEF);
}

}  // namespace
