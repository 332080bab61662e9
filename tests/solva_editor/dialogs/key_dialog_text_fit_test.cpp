// Every text of the key dialogs, the macro editor and the timeout dialog fits
// its control in the layer's dialog font.
#include <gtest/gtest.h>

#include <QWidget>
#include <initializer_list>
#include <vector>

#include "platform/ui/controls/font.h"
#include "platform/ui/dialogs/dialog_font.h"
#include "solva_editor/dialogs/cell_time_dlg.h"
#include "solva_editor/dialogs/key_event_cell_ext.h"
#include "solva_editor/dialogs/key_event_dlg.h"
#include "solva_editor/dialogs/key_event_simple_dlg.h"
#include "solva_editor/dialogs/macro_dlg.h"

namespace {

std::string Misfits(const std::vector<QString>& misfits) {
  QString all;
  for (const QString& m : misfits) all += m + QLatin1Char('\n');
  return all.toStdString();
}

TEST(KeyDialogTexts, EveryTemplateTextFits) {
  for (const ui::DialogTemplate& t : {KeyEventDlgTemplate(), KeyEventSimpleDlgTemplate(), KeyEventCellExtTemplate(),
                                      MacroDlgTemplate(), CellTimeDlgTemplate()}) {
    std::vector<QString> misfits;
    EXPECT_TRUE(ui::TemplateTextsFit(t, &misfits)) << t.id << ":\n" << Misfits(misfits);
  }
}

TEST(KeyDialogTexts, TheSlotNumbersFitTheirLabels) {
  // A slot number's label is created in pixels, 30 x 18, in the slot font.
  const ui::DialogTemplate t = MacroDlgTemplate();
  CFont slotFont;
  ASSERT_TRUE(slotFont.CreatePointFont(80, t.fontName));
  for (int s = 0; s < 31; ++s) {
    const ui::DialogItem label = ui::LeftText(3001 + s, QString::number(s + 1), 0, 0, 0, 0, SS_CENTER | SS_CENTERIMAGE);
    EXPECT_TRUE(ui::TextFitsSize(label, QSize(30, 18), slotFont.GetQFont())) << s + 1;
  }
}

}  // namespace

namespace {

// 324 has no system menu, so no close box; 320 and 323 have one.
TEST(KeyDialogWindows, OnlyTheExtCellKeyDialogLacksACloseBox) {
  CKeyEventDlg full;
  CKeyEventSimpleDlg simple;
  CKeyEventCellExt cellExt;
  for (CDialog* d : std::initializer_list<CDialog*>{&full, &simple, &cellExt}) {
    ASSERT_TRUE(d->Create());
    const bool closeBox = d->GetWidget()->windowFlags() & Qt::WindowCloseButtonHint;
    EXPECT_EQ(closeBox, d != &cellExt) << d->Template().id;
    d->DestroyWindow();
  }
}

}  // namespace
