// The texts of the editor form above the tabs fit their controls in the
// dialog font: the labels and the Default button whole on one line, every
// lock mode and debounce time in its closed list.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetricsF>

#include "platform/ui/dialogs/dialog_font.h"
#include "solva_editor/app/editor_form.h"
#include "tests/solva_editor/editor_fixture.h"
#include "tests/solva_editor/text_fit_support.h"

namespace {

class FormTexts : public edtest::EditorFixture {};

TEST_F(FormTexts, LabelsAndButtonFit) {
  const ui::DialogTemplate form = ViewFormTemplate();
  std::vector<QString> misfits;
  EXPECT_TRUE(ui::TemplateTextsFit(form, &misfits));
  for (const QString& misfit : misfits) ADD_FAILURE() << "form: " << misfit.toStdString();
}

TEST_F(FormTexts, EveryListItemFitsItsField) {
  const ui::DialogTemplate form = ViewFormTemplate();
  const QFontMetricsF metrics(ui::ResolveFont(form.fontName, form.pointSize));
  ASSERT_EQ(view->m_comboDebounce.GetCount(), 255);
  ASSERT_EQ(view->m_comboLockMode.GetCount(), 2);
  fittest::ExpectListItemsFit(qobject_cast<QComboBox*>(view->m_comboDebounce.GetWidget()), metrics, "debounce");
  fittest::ExpectListItemsFit(qobject_cast<QComboBox*>(view->m_comboLockMode.GetWidget()), metrics, "lock mode");
}

}  // namespace
