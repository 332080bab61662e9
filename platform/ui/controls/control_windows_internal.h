// The window classes of the controls, for the layer's own use: a control's
// Create makes its window with its class's function here, and a dialog
// template's controls are made with them too. A caller outside the layer makes
// a control with its class's Create (button.h, edit.h, ...) or from a template.
#pragma once

#include <QStringList>

#include "platform/ui/win32/win_types.h"

class QWidget;

namespace ui {

// A new window of the button class for style (a check box for BS_AUTOCHECKBOX).
QWidget* NewButtonWindow(DWORD style, QWidget* parent);
QWidget* NewEditWindow(DWORD style, QWidget* parent);
QWidget* NewComboBoxWindow(DWORD style, QWidget* parent);
// Lets screen readers get a combo box window by the name it is given (its
// label) and its chosen item as its value. Once per process; the window class
// calls it.
void InstallComboBoxAccessible();
// Appends items to a combo box window, selecting none of them. An item with a
// line feed is read out with a space in its place.
void AddComboBoxItems(QWidget* comboWindow, const QStringList& items);
QWidget* NewListBoxWindow(DWORD style, QWidget* parent);
QWidget* NewStaticWindow(DWORD style, QWidget* parent);
// Lets a text static name `control` for accessibility, now and whenever its
// text changes ("&" marks a mnemonic and "&&" stands for "&"), as a label
// names the field after it on Windows. Does nothing for an icon static.
void NameControlByStatic(QWidget* staticWindow, QWidget* control);
QWidget* NewTabControlWindow(DWORD style, QWidget* parent);
// Lets screen readers get the strip of a tab control window as a page tab list
// named as the control is, with a page tab per tab. Once per process; the
// window class calls it.
void InstallTabStripAccessible();

}  // namespace ui
