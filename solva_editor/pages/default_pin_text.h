// The default PIN (the PIN of an erased chip, a setting of the system) as the
// editor shows it: 16 upper-case hex digits, two per byte.
#pragma once

#include <QString>

#include "chip/config_commands.h"

// The most digits a PIN field takes: two per byte of the PIN.
inline constexpr int kPinDigits = 2 * chip::PIN_SIZE;

QString DefaultPinText();
