/*
 * Gives the process's chip-turn waits a time limit and the wait cursor.
 */
#include "solva_editor/device/chip_turn_wait.h"

#include "platform/hid/chip_turn.h"
#include "platform/ui/window/wait_cursor.h"

void UseEditorChipTurnWait(std::chrono::milliseconds limit) {
  hid::setTurnWaitLimit(limit);
  hid::setTurnWaitHooks({ui::BeginWaitCursor, ui::EndWaitCursor});
}
