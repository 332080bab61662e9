/*
 * Tests the hex entry field. With the filter on, typed characters pass only if they are on the
 * allow list (character 224 passes regardless) and stop at m_nMaxLen unless a selection is being
 * replaced; control codes copy, cut and paste below the limit, paste also works over a selection
 * in a full field, and pasted text is not limited. Conversions turn the text into bytes two hex
 * digits at a time through a 255-byte parse buffer, and into a clamped decimal value. The field is
 * subclassed onto the single edit item of a recording dialog built from a template.
 */
#include "solva_editor/controls/hex_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <climits>

#include "tests/platform/ui/ui_test_support.h"

namespace {

constexpr int kField = 1001;
const QString kHexDigits = QStringLiteral("0123456789abcdefABCDEF");

class HexEditTyping : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.Create());
    host.GetWidget()->show();
    ASSERT_TRUE(edit.SubclassDlgItem(kField, &host));
    field = edit.GetWidget();
    line = static_cast<QLineEdit*>(field);
  }
  // Sets the field up as an owner would: allow list, 16-bit length limit, filter on, text, then
  // the cursor moved to the end without selecting, so typing appends.
  void Configure(const QString& allowed, int maxLen, const QString& text) {
    edit.SetAllowedChars(allowed);
    edit.m_nMaxLen = static_cast<std::int16_t>(maxLen);
    edit.m_bFilter = true;
    edit.SetWindowText(text);
    line->end(false);
  }
  void Backspace() { uitest::TapKey(field, Qt::Key_Backspace, 14, Qt::NoModifier, QStringLiteral("\b")); }

  // The template holds one edit control with id kField, which SetUp subclasses after the dialog is
  // created.
  uitest::RecordingDialog host{uitest::HostTemplate({ui::EditText(kField, 10, 10, 120, 12)})};
  CHexEdit edit;
  QWidget* field = nullptr;
  QLineEdit* line = nullptr;
};

// Without Configure, m_bFilter keeps its default false, so letters, the blank and '!' all go in.
TEST_F(HexEditTyping, FilterOffTakesEverything) {
  uitest::TypeText(field, QStringLiteral("G z!"));
  EXPECT_EQ(edit.GetWindowText(), QStringLiteral("G z!"));
}

TEST_F(HexEditTyping, AllowListDecides) {
  Configure(kHexDigits, 16, QString());
  uitest::TypeText(field, QStringLiteral("fG 1Az"));
  // 'G', the blank and 'z' are dropped, so "fG 1Az" leaves "f1A".
  EXPECT_EQ(edit.GetWindowText(), QStringLiteral("f1A"));
  uitest::TypeText(field, QString(QChar(224)));  // let through whatever the list
  EXPECT_EQ(edit.GetWindowText(), QStringLiteral("f1A") + QChar(224));
}

// At 16 of 16 characters, both a digit and Ctrl+V are refused; Backspace drops the text to 15,
// after which 'e' fits again.
TEST_F(HexEditTyping, FullFieldTakesOnlyBackspace) {
  const QString pin = QStringLiteral("0123456789ABCDEF");
  Configure(kHexDigits, 16, pin);
  QApplication::clipboard()->setText(QStringLiteral("AB"));
  uitest::TypeText(field, QStringLiteral("0"));
  // Of the control codes only paste shows here: with nothing selected, copy
  // and cut would change nothing even if they got through.
  uitest::TapControlKey(field, 'V');
  EXPECT_EQ(edit.GetWindowText(), pin);

  Backspace();
  EXPECT_EQ(edit.GetWindowText(), pin.left(15));
  uitest::TypeText(field, QStringLiteral("e"));
  EXPECT_EQ(edit.GetWindowText(), pin.left(15) + QStringLiteral("e"));
}

TEST_F(HexEditTyping, BelowTheLimitControlCodesWork) {
  Configure(kHexDigits, 16, QStringLiteral("12"));
  line->selectAll();
  uitest::TapControlKey(field, 'C');
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12"));
  line->end(false);
  uitest::TapControlKey(field, 'V');
  EXPECT_EQ(edit.GetWindowText(), QStringLiteral("1212"));
  line->setSelection(0, 2);
  uitest::TapControlKey(field, 'X');
  EXPECT_EQ(edit.GetWindowText(), QStringLiteral("12"));
}

// In a full field with two characters selected, the filtered-out 'G' changes nothing, while 'f'
// replaces "23", leaving 15 characters.
TEST_F(HexEditTyping, SelectionOnAFullFieldIsReplacedByAnAllowedCharacter) {
  Configure(kHexDigits, 16, QStringLiteral("0123456789ABCDEF"));
  line->setSelection(2, 2);
  uitest::TypeText(field, QStringLiteral("G"));  // still filtered by the list
  EXPECT_EQ(edit.GetWindowText(), QStringLiteral("0123456789ABCDEF"));
  line->setSelection(2, 2);
  uitest::TypeText(field, QStringLiteral("f"));
  EXPECT_EQ(edit.GetWindowText(), QStringLiteral("01f456789ABCDEF"));
}

// Paste replaces the selected "01" with "ee", keeping the length at 16.
TEST_F(HexEditTyping, SelectionOnAFullFieldLetsPasteThrough) {
  Configure(kHexDigits, 16, QStringLiteral("0123456789ABCDEF"));
  QApplication::clipboard()->setText(QStringLiteral("ee"));
  line->setSelection(0, 2);
  uitest::TapControlKey(field, 'V');
  EXPECT_EQ(edit.GetWindowText(), QStringLiteral("ee23456789ABCDEF"));
}

// With limit 1 and list "01", a field holding "0" refuses '1' until Backspace empties it; '2' is
// then kept out by the list alone.
TEST_F(HexEditTyping, FlagsField) {
  Configure(QStringLiteral("01"), 1, QStringLiteral("0"));
  uitest::TypeText(field, QStringLiteral("1"));
  EXPECT_EQ(edit.GetWindowText(), QStringLiteral("0"));
  Backspace();
  EXPECT_EQ(edit.GetWindowText(), QString());
  uitest::TypeText(field, QStringLiteral("2"));
  EXPECT_EQ(edit.GetWindowText(), QString());
  uitest::TypeText(field, QStringLiteral("1"));
  EXPECT_EQ(edit.GetWindowText(), QStringLiteral("1"));
}

// Shift+Insert pastes without a typed character, so neither the list nor the limit applies.
TEST_F(HexEditTyping, PastedTextIsNotLimited) {
  Configure(kHexDigits, 16, QStringLiteral("0123456789ABCDEF"));
  const QString longText = QStringLiteral("0123456789abcdefXYZ 0123");
  QApplication::clipboard()->setText(longText);
  line->selectAll();
  uitest::TapKey(field, Qt::Key_Insert, 110, Qt::ShiftModifier);  // paste without a character
  EXPECT_EQ(edit.GetWindowText(), longText);
  BYTE bytes[8] = {};
  EXPECT_EQ(edit.GetBytes(bytes, 8), 0);  // not all hex
  // The 24-character text gives no bytes, yet GetValue reads the leading "0123456789" as 123456789
  // and stops at 'a'.
  EXPECT_EQ(edit.GetValue(), 123456789);
}

TEST_F(HexEditTyping, BlackOnWhiteInEveryState) {
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    EXPECT_EQ(field->palette().color(group, QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(field->palette().color(group, QPalette::Text), QColor(Qt::black));
  }
}

// Defaults: empty allow list, filter off, limit 2, a zeroed parse buffer, and white background and
// black text stored as 24-bit values.
TEST(HexEdit, StartValues) {
  CHexEdit edit;
  EXPECT_TRUE(edit.m_strAllowed.isEmpty());
  EXPECT_FALSE(edit.m_bFilter);
  EXPECT_EQ(edit.m_nMaxLen, 2);
  for (BYTE b : edit.m_abParsed) EXPECT_EQ(b, 0);
  EXPECT_EQ(edit.m_crBkgnd, 0xFFFFFFu);
  EXPECT_EQ(edit.m_crText, 0x000000u);
}

class HexEditConversion : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.Create());
    ASSERT_TRUE(edit.SubclassDlgItem(kField, &host));
  }
  // Fills the output with 0xEE and trims it to the count GetBytes returns, so the vector holds
  // exactly the bytes reported.
  std::vector<BYTE> Bytes(const QString& text, int capacity = 255) {
    edit.SetWindowText(text);
    std::vector<BYTE> out(static_cast<std::size_t>(capacity), 0xEE);
    out.resize(static_cast<std::size_t>(edit.GetBytes(out.data(), capacity)));
    return out;
  }
  uitest::RecordingDialog host{uitest::HostTemplate({ui::EditText(kField, 10, 10, 120, 12)})};
  CHexEdit edit;
};

// Two digits per byte from the start, the first the high nibble; a last single
// digit is a byte of its own; any non-hex character gives no byte.
TEST_F(HexEditConversion, HexTextToBytes) {
  const struct {
    const char16_t* text;
    std::vector<BYTE> bytes;
  } cases[] = {
      {u"ABC", {0xAB, 0x0C}},
      {u"0a1B", {0x0A, 0x1B}},
      {u"", {}},
      {u"12 34", {}},
      {u"7", {0x07}},
      {u"0123456789abcdef", {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}},
      {u"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {u"\uFF21\uFF22", {}},  // full-width A and B are no hex digits
      {u"\u0661\u0662", {}},  // nor are Arabic-Indic digits
      {u"0x12", {}},
  };
  // "ABC" shows an odd last digit becoming its own byte, 0xAB then 0x0C; "0x12" fails on the 'x'.
  for (const auto& c : cases)
    EXPECT_EQ(Bytes(QString::fromUtf16(c.text)), c.bytes) << QString::fromUtf16(c.text).toStdString();
}

// A failed parse returns 0 and leaves m_abParsed as the last success left it: 0x12 and 0x34 after
// "1234".
TEST_F(HexEditConversion, FailedConversionLeavesTheLastBytes) {
  EXPECT_EQ(edit.ParseHexPairs(QStringLiteral("1234")), 2);
  EXPECT_EQ(edit.ParseHexPairs(QStringLiteral("zz")), 0);
  EXPECT_EQ(edit.ParseHexPairs(QString()), 0);
  EXPECT_EQ(edit.m_abParsed[0], 0x12);
  EXPECT_EQ(edit.m_abParsed[1], 0x34);
}

TEST_F(HexEditConversion, CapacityAndTheParseBufferAreNeverOverrun) {
  QString text;
  // Builds 600 hex digits, where byte i is i mod 256: 300 bytes, more than the 255 the parse
  // buffer holds.
  for (int i = 0; i < 300; ++i) text += QStringLiteral("%1").arg(i % 256, 2, 16, QLatin1Char('0'));
  EXPECT_EQ(edit.ParseHexPairs(text), 255);  // the first 255 bytes
  EXPECT_EQ(edit.m_abParsed[254], 254);
  // 511 digits are 255 full pairs plus one lone digit, which would make a 256th byte; the count is
  // still capped at 255.
  EXPECT_EQ(edit.ParseHexPairs(text.left(511)), 255);

  edit.SetWindowText(text);
  BYTE buffer[12];
  std::fill(std::begin(buffer), std::end(buffer), 0xEE);
  // Capacity 8 copies only the first eight parsed bytes; the 0xEE guards behind them show nothing
  // more was written, and zero or negative capacity, even with a null buffer, gives 0.
  EXPECT_EQ(edit.GetBytes(buffer, 8), 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(buffer[i], i);
  for (int i = 8; i < 12; ++i) EXPECT_EQ(buffer[i], 0xEE) << "written beyond the capacity at " << i;
  EXPECT_EQ(edit.GetBytes(buffer, 0), 0);
  EXPECT_EQ(edit.GetBytes(nullptr, -3), 0);
  EXPECT_EQ(Bytes(QStringLiteral("ABCDEF"), 2), (std::vector<BYTE>{0xAB, 0xCD}));
}

TEST_F(HexEditConversion, DecimalValue) {
  const struct {
    const char16_t* text;
    int value;
  } cases[] = {
      // clang-format off
      {u"007", 7},          {u"", 0},        {u"999", 999},       {u" -12x", -12},
      {u"+5", 5},           {u"\t 42", 42},  {u"abc", 0},         {u"-", 0},
      {u"1 2", 1},          {u"\uFF15", 0},  {u"2147483647", INT_MAX},
      {u"2147483648", INT_MAX},              {u"99999999999999999999", INT_MAX},
      {u"-2147483648", INT_MIN},             {u"-2147483649", INT_MIN},
      // clang-format on
  };
  // Leading blanks and a sign are accepted, reading stops at the first non-digit, text with no
  // digit gives 0, and values out of range clamp to INT_MAX or INT_MIN; a full-width five does not
  // count as a digit.
  for (const auto& c : cases) {
    edit.SetWindowText(QString::fromUtf16(c.text));
    EXPECT_EQ(edit.GetValue(), c.value) << QString::fromUtf16(c.text).toStdString();
  }
}

}  // namespace
