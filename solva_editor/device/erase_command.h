// "Erase device": empties the chip with the PIN of the view's "PIN:" field.
#pragma once

#include <QString>

#include "platform/ui/win32/win_types.h"

void RunEraseDevice(HWND owner, const QString& pinText);
