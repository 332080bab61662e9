// The dialog font. The dialog templates were laid out for an 8-point dialog font
// whose base units are 6 x 13 pixels at 96 dots per inch. The layer draws the
// dialog faces ("MS Shell Dlg" and its relatives) in Liberation Sans, which has
// Arial's metrics, at the pixel size the points give at 96 dpi whatever the
// screen's resolution, narrowed so that its average character width is the base
// unit: a text then needs the width its control was given.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/ui/dialogs/dialog_template.h"

namespace ui {

inline constexpr const char* kDialogFontFamily = "Liberation Sans";

// Points at 96 dpi in pixels, rounded as the window system rounds them (8 -> 11).
int PointsToPixels(qreal points);

// The font for a face name and point size: a dialog face becomes the dialog
// font, any other face keeps its name; the size is always in pixels.
QFont ResolveFont(const QString& faceName, qreal points);

// Whether item's text fits its rectangle in font, with the control's own room:
// a push button's inside its frame (on one line, or wrapped with BS_MULTILINE),
// a check box's beside its indicator on one line, a static's wrapped at words
// within its rectangle. Items of other classes, and empty texts, fit.
bool TextFitsControl(const DialogItem& item, const QFont& font);
// The same for a control placed in pixels (controls a window creates itself):
// item gives the class, style and text, `pixels` the control's size.
bool TextFitsSize(const DialogItem& item, const QSize& pixels, const QFont& font);

// TextFitsControl for every item in the template's font; each misfit is
// described in misfits when it is given ("1006 \"L CTRL\": 38 x 12 in 37 x 16").
bool TemplateTextsFit(const DialogTemplate& dialogTemplate, std::vector<QString>* misfits = nullptr);

}  // namespace ui
