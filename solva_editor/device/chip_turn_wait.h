// How the editor waits for a chip that another program holds (solva_cli
// programming it, another editor tracking keys): at most a few seconds, with
// the wait cursor shown, since the window neither paints nor answers while
// a command waits. A wait that runs out ends the command with its "Error"
// box, which then tells that another program is using the chip.
#pragma once

#include <chrono>

inline constexpr std::chrono::milliseconds kChipTurnWaitLimit{5000};

// Sets the process's turn policy so: waits of at most `limit`, between the
// wait cursor's begin and end. The editor's start sets the default bound.
void UseEditorChipTurnWait(std::chrono::milliseconds limit = kChipTurnWaitLimit);
