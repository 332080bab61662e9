// The editor's one helper between text and numbers, for its fields, pages,
// dialogs and project files alike; it knows no window. Hex text becomes bytes
// two digits per byte; a number is read from text as the C library's strtol
// reads it; bytes and values are shown as upper-case hex digits.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/ui/win32/win_types.h"

// What a hex field and a decimal field let through as typed.
inline const QString kHexDigitChars = QStringLiteral("0123456789abcdefABCDEF");
inline const QString kDecimalDigitChars = QStringLiteral("0123456789");

// True when every character is an ASCII hex digit (0-9, a-f, A-F); true for "".
bool IsAllHex(const QString& text);

// Hex text to bytes, the editor's one rule: two digits per byte from the start
// of the text, a last single digit giving a byte of its own; a text with any
// character that is not a hex digit gives no byte at all. Converts text into
// destination, which holds `capacity` bytes; at most that many bytes are made.
// Returns the number of bytes written: 0 for an empty text and for one with a
// character that is not a hex digit (nothing is written).
int HexStringToBytes(const QString& text, BYTE* destination, int capacity);

// The number at the start of text in `base` (10 or 16): leading white space
// (blank, tab to carriage return), an optional sign, in base 16 an optional
// "0x" or "0X" before a hex digit, then the base's digits up to the first other
// character. 0 without digits; clamped to the 32-bit range.
std::int32_t TextToNumber(const QString& text, int base);

// `value` in upper-case hex, left-padded with zeros to at least `digits` digits.
QString UpperHex(unsigned value, int digits);
// `count` bytes in their order, two upper-case hex digits each.
QString UpperHexBytes(const std::uint8_t* bytes, int count);
