/*
 * Raises and activates a modal dialog's owner window again, but only while it is visible.
 */
#include "platform/ui/dialogs/modal_owner_internal.h"

#include <QWidget>

namespace ui {

void ReactivateOwner(QWidget* owner) {
  QWidget* window = owner ? owner->window() : nullptr;
  if (!window || !window->isVisible()) return;
  window->raise();
  window->activateWindow();
}

}  // namespace ui
