// Hex text to bytes, the editor's one rule: two digits per byte from the start
// of the text, a last single digit giving a byte of its own; a text with any
// character that is not a hex digit gives no byte at all.
#pragma once

#include <QString>

#include "platform/ui/win_types.h"

// Converts text into destination, which holds `capacity` bytes; at most that
// many bytes are made. Returns the number of bytes written: 0 for an empty text
// and for one with a character that is not a hex digit (nothing is written).
int HexStringToBytes(const QString& text, BYTE* destination, int capacity);
