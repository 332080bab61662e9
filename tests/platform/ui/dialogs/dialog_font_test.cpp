#include "platform/ui/dialogs/dialog_font.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>

#include "platform/ui/controls/font.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

const QString kLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");

TEST(DialogFont, EightPointDialogFaceIsLiberationSansAtElevenPixels) {
  const QFont font = ui::ResolveFont(QStringLiteral("MS Shell Dlg"), 8);
  EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(font.pixelSize(), 11);  // 8 pt at 96 dpi, whatever the screen says
  // The average letter is as wide as the horizontal base unit, 6 pixels.
  const qreal average = QFontMetricsF(font).horizontalAdvance(kLetters) / kLetters.size();
  EXPECT_NEAR(average, 6.0, 0.25);
  EXPECT_LE(QFontMetricsF(font).height(), 13.0);  // within the vertical base unit

  EXPECT_EQ(ui::ResolveFont(QStringLiteral("MS Shell Dlg 2"), 8), font);
  EXPECT_EQ(ui::ResolveFont(QStringLiteral("Tahoma"), 8), font);
  EXPECT_EQ(ui::ResolveFont(QStringLiteral("Courier New"), 10).family(), QStringLiteral("Courier New"));
  EXPECT_EQ(ui::ResolveFont(QStringLiteral("Courier New"), 10).pixelSize(), 13);
}

TEST(DialogFont, DialogsAndPointFontsUseIt) {
  uitest::RecordingDialog dialog(uitest::HostTemplate());
  ASSERT_TRUE(dialog.Create());
  EXPECT_EQ(QFontInfo(dialog.GetWidget()->font()).family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(dialog.GetWidget()->font().pixelSize(), 11);

  CFont font;
  ASSERT_TRUE(font.CreatePointFont(80, QStringLiteral("MS Shell Dlg")));
  EXPECT_EQ(QFontInfo(font.GetQFont()).family(), QStringLiteral("Liberation Sans"));
}

// The items below are measured in the dialog font; the expectations follow from
// the widths: a text needs about 6 pixels a character, 1.5 pixels a dialog unit.
TEST(DialogFont, TextFitsItsControlOrNot) {
  const QFont font = ui::ResolveFont(QStringLiteral("MS Shell Dlg"), 8);
  // The key dialog's first line: 69 characters in 210 dialog units (315 pixels).
  const QString line = QStringLiteral("Press a key or select from list to set the value for the X/Y position");
  EXPECT_TRUE(ui::TextFitsControl(ui::LeftText(0xFFFF, line, 7, 7, 210, 8), font));
  EXPECT_FALSE(ui::TextFitsControl(ui::LeftText(0xFFFF, line, 7, 7, 150, 8), font));  // two lines in one
  EXPECT_TRUE(ui::TextFitsControl(ui::LeftText(0xFFFF, line, 7, 7, 150, 16), font));  // wrapped, two lines

  EXPECT_TRUE(ui::TextFitsControl(ui::AutoCheckBox(1006, QStringLiteral("L CTRL"), 50, 35, 38, 10), font));
  // Beside the indicator 20 dialog units leave no room for six characters.
  EXPECT_FALSE(ui::TextFitsControl(ui::AutoCheckBox(1006, QStringLiteral("L CTRL"), 50, 35, 20, 10), font));

  EXPECT_TRUE(ui::TextFitsControl(ui::PushButton(1003, QStringLiteral("Cancel"), 114, 127, 50, 14), font));
  EXPECT_FALSE(ui::TextFitsControl(ui::PushButton(1003, QStringLiteral("Cancel"), 114, 127, 24, 14), font));
  EXPECT_TRUE(ui::TextFitsControl(ui::EditText(1001, 0, 0, 1, 1), font));  // no text of its own
}

// Controls a window places itself in pixels: 25 pixels hold four characters.
TEST(DialogFont, TextFitsASizeInPixels) {
  const QFont font = ui::ResolveFont(QStringLiteral("MS Shell Dlg"), 8);
  const ui::DialogItem label = ui::LeftText(0, QStringLiteral("Y:23"), 0, 0, 0, 0, SS_CENTER);
  EXPECT_TRUE(ui::TextFitsSize(label, QSize(25, 60), font));
  EXPECT_TRUE(ui::TextFitsSize(label, QSize(60, 25), font));
  EXPECT_FALSE(ui::TextFitsSize(label, QSize(12, 12), font));  // wrapped to lines that do not fit
  EXPECT_FALSE(ui::TextFitsSize(label, QSize(60, 8), font));   // one line is higher than 8 pixels
  const ui::DialogItem button = ui::PushButton(IDOK, QStringLiteral("Cancel"), 0, 0, 0, 0);
  EXPECT_TRUE(ui::TextFitsSize(button, QSize(75, 23), font));
  EXPECT_FALSE(ui::TextFitsSize(button, QSize(36, 23), font));
}

TEST(DialogFont, TemplateCheckNamesTheMisfits) {
  ui::DialogTemplate t = uitest::HostTemplate({
      ui::LeftText(0xFFFF, QStringLiteral("Modifier:"), 10, 36, 29, 8),
      ui::AutoCheckBox(1011, QStringLiteral("R Shift"), 98, 46, 12, 10),
      ui::PushButton(IDOK, QStringLiteral("OK"), 65, 98, 50, 14),
  });
  std::vector<QString> misfits;
  EXPECT_FALSE(ui::TemplateTextsFit(t, &misfits));
  ASSERT_EQ(misfits.size(), 1u);
  EXPECT_TRUE(misfits[0].startsWith(QStringLiteral("1011 \"R Shift\": "))) << misfits[0].toStdString();
  t.items[1].cx = 37;
  EXPECT_TRUE(ui::TemplateTextsFit(t));
}

}  // namespace
