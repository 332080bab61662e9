// The default PIN (the PIN of an erased chip, a setting of the system) as the
// editor shows it: 16 upper-case hex digits, two per byte.
#pragma once

#include <QString>

QString DefaultPinText();
