// The controls of a dialog template, made inside a window: each item's control
// window with its id, style, text and place (dialog units to pixels), and the
// plain wrapper object of its class. Dialogs and form views use it.
#pragma once

#include <QWidget>
#include <vector>

#include "platform/ui/dialogs/dialog_template.h"

namespace ui {

class NativeLink;

// Makes the controls in the window's client; the result holds, for item i, its
// control (null when the item's class has no window of that style).
std::vector<QWidget*> CreateTemplateControls(NativeLink& window, const DialogTemplate& dialogTemplate);

}  // namespace ui
