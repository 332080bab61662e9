// Every text of the settings pages fits its control in the dialog font, as the
// pages show it once initialised: the template's texts with those that
// OnInitDialog sets, and every item of every list in its closed field.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetricsF>

#include "platform/ui/dialogs/dialog_font.h"
#include "solva_editor/pages/tab_custom_data.h"
#include "solva_editor/pages/tab_led.h"
#include "solva_editor/pages/tab_lock_keys.h"
#include "solva_editor/pages/tab_mouse.h"
#include "solva_editor/pages/tab_pin.h"
#include "solva_editor/pages/tab_pwm.h"
#include "tests/solva_editor/pages/page_test_support.h"
#include "tests/solva_editor/text_fit_support.h"

namespace {

template <class Page>
void ExpectEveryTextFits() {
  pagetest::PageHost<Page> h;
  ASSERT_TRUE(h.created);
  ui::DialogTemplate shown = h.page.Template();
  int runtimeTexts = 0;
  for (ui::DialogItem& item : shown.items) {
    if (item.controlClass != ui::ControlClass::Static || item.id == pages::IDC_STATIC) continue;
    item.text = h.Text(item.id);
    ++runtimeTexts;
  }
  std::vector<QString> misfits;
  EXPECT_TRUE(ui::TemplateTextsFit(shown, &misfits));
  for (const QString& misfit : misfits) ADD_FAILURE() << "dialog " << Page::IDD << ": " << misfit.toStdString();

  const QFontMetricsF metrics(ui::ResolveFont(shown.fontName, shown.pointSize));
  for (const ui::DialogItem& item : shown.items) {
    if (item.controlClass != ui::ControlClass::ComboBox) continue;
    fittest::ExpectListItemsFit(qobject_cast<QComboBox*>(h.Item(item.id)), metrics,
                                "dialog " + std::to_string(Page::IDD) + " list " + std::to_string(item.id));
  }
}

TEST(PageTexts, MouseFits) { ExpectEveryTextFits<CTabMouse>(); }
TEST(PageTexts, CustomDataFits) { ExpectEveryTextFits<CTabCustomData>(); }
TEST(PageTexts, PinFits) { ExpectEveryTextFits<CTabPin>(); }
TEST(PageTexts, LockKeysFits) { ExpectEveryTextFits<CTabLockKeys>(); }
TEST(PageTexts, BacklightFits) { ExpectEveryTextFits<CTabPwm>(); }
TEST(PageTexts, LedOutputsFits) { ExpectEveryTextFits<CTabLed>(); }

// The check itself tells a text too long for its control.
TEST(PageTexts, AnOverlongTextIsFound) {
  ui::DialogTemplate t = pages::MouseTemplate();
  for (ui::DialogItem& item : t.items)
    if (item.id == CTabMouse::IDC_LOAD_DEFAULTS) item.text = QStringLiteral("Load the default settings now");
  std::vector<QString> misfits;
  EXPECT_FALSE(ui::TemplateTextsFit(t, &misfits));
  ASSERT_EQ(misfits.size(), 1u);
  EXPECT_TRUE(misfits[0].startsWith(QStringLiteral("1029 ")));
}

}  // namespace
