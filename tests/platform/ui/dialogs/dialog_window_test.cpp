/*
 * Checks what a dialog template turns into on screen: its style into Qt window flags, icon statics
 * into labels with the registered or standard icon, and system colour indices into the application
 * palette's colours.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPalette>

#include "platform/ui/docview/icons.h"
#include "platform/ui/win32/sys_colors.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

TEST(DialogWindow, WithoutSystemMenuThereIsNoCloseBox) {
  ui::DialogTemplate t = uitest::HostTemplate();
  t.style = WS_POPUP | WS_CAPTION;  // like the ext. cell key dialog
  uitest::RecordingDialog bare(t);
  ASSERT_TRUE(bare.Create());
  const Qt::WindowFlags flags = bare.GetWidget()->windowFlags();
  // Without WS_SYSMENU the title stays, but the close button and the system menu go;
  // CustomizeWindowHint keeps Qt from adding its default buttons.
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);

  uitest::RecordingDialog boxed(uitest::HostTemplate());  // WS_SYSMENU
  ASSERT_TRUE(boxed.Create());
  EXPECT_TRUE(boxed.GetWidget()->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(boxed.GetWidget()->windowFlags() & Qt::WindowContextHelpButtonHint);
}

TEST(DialogWindow, IconStaticShowsTheIconAtIconSize) {
  QPixmap picture(32, 32);
  picture.fill(Qt::red);
  // The icon is registered before Create, so the static for 128 finds it; 999 is never registered
  // and gives an empty picture.
  ui::RegisterIcon(128, QIcon(picture));
  uitest::RecordingDialog about(uitest::HostTemplate({
      ui::Icon(128, 0xFFFF, 14, 14, 20, 20),
      ui::Icon(IDI_INFORMATION, 5, 40, 14, 20, 20),
      ui::Icon(999, 6, 70, 14, 20, 20),
  }));
  ASSERT_TRUE(about.Create());
  auto* own = qobject_cast<QLabel*>(about.GetDlgItem(0xFFFF)->GetWidget());
  ASSERT_NE(own, nullptr);
  // 14 * 6 / 4 = 21, and 14 * 13 / 8 = 22.75, rounded to 23. The size is the icon's 32 x 32
  // pixels, not the template's 20 x 20 units.
  EXPECT_EQ(own->geometry(), QRect(21, 23, 32, 32));  // (14, 14) in dialog units, as large as the icon
  EXPECT_EQ(own->pixmap().toImage().pixelColor(16, 16), QColor(Qt::red));
  auto* standard = qobject_cast<QLabel*>(about.GetDlgItem(5)->GetWidget());
  EXPECT_FALSE(standard->pixmap().isNull());
  auto* unknown = qobject_cast<QLabel*>(about.GetDlgItem(6)->GetWidget());
  EXPECT_TRUE(unknown->pixmap().isNull());
  EXPECT_TRUE(ui::LoadIconResource(999).isNull());
}

TEST(SysColor, ButtonFaceIsThePalettesButtonColour) {
  const QColor face = QApplication::palette().color(QPalette::Button);
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE),
            RGB(static_cast<BYTE>(face.red()), static_cast<BYTE>(face.green()), static_cast<BYTE>(face.blue())));
  EXPECT_EQ(GetSysColor(COLOR_3DFACE), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(GetSysColor(-1), 0u);
}

}  // namespace
