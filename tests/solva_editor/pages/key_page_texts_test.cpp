/*
 * Checks, for each key page the fixture supplies, that every row and column label fits inside its
 * static when measured in the font that static actually carries.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "platform/ui/dialogs/dialog_font.h"
#include "tests/solva_editor/pages/key_page_fixture.h"

namespace {

using keypagetest::KeyPagesTest;

// Every row and column label fits its static in the font the page gave it.
TEST_F(KeyPagesTest, EveryLabelTextFitsItsControl) {
  for (CKeyPage* page : Pages()) {
    std::vector<const CStatic*> labels;
    for (const CStatic& label : page->m_colLabelsTop) labels.push_back(&label);
    for (const CStatic& label : page->m_colLabelsBottom) labels.push_back(&label);
    for (const CStatic& label : page->m_rowLabels) labels.push_back(&label);
    // The three label arrays together must hold 56 statics; any other count stops this page before
    // a text is measured.
    ASSERT_EQ(labels.size(), 56u);
    for (const CStatic* label : labels) {
      const QWidget* widget = label->GetWidget();
      // Rebuilds a left-aligned item from the label's text and style, at position and size zero,
      // with WS_CHILD and WS_VISIBLE masked off before the fit check.
      const ui::DialogItem item =
          ui::LeftText(0, label->GetWindowText(), 0, 0, 0, 0, label->GetStyle() & ~(WS_CHILD | WS_VISIBLE));
      EXPECT_TRUE(ui::TextFitsSize(item, widget->size(), widget->font()))
          << label->GetWindowText().toStdString() << " in " << widget->width() << " x " << widget->height();
    }
  }
}

}  // namespace
