// The names screen readers and desktop GUI test tools (AT-SPI) get for a
// window. A control is named by its own text; an edit field, a list or a
// drop-down list by the static right before it in its dialog. Where that is not
// what a sighted user reads (a field in a table with row and column captions,
// a key that shows where it sits), the owner names the window itself.
#pragma once

#include <QString>

class CWnd;

namespace ui {

// window's accessible name := name (in place of the name by its text or label).
void SetAccessibleName(CWnd& window, const QString& name);

// label is the label of control for screen readers (the label-for and
// labelled-by relations): it is read with the control rather than as loose
// text of its window, and control keeps its own name. For a label without "&"
// in its text (the relation makes an "&" a mnemonic, as for a label in a
// dialog template).
void SetLabelFor(CWnd& label, CWnd& control);

// A label's text as a name: "&" marks a mnemonic and "&&" stands for "&".
QString NameFromLabel(const QString& text);

// A text as a screen reader should get it: every line feed, with the carriage
// return before it, read as a space between the lines.
QString SpokenText(const QString& text);

}  // namespace ui
