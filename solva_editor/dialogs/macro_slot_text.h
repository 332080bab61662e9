// The texts of the macro editor's slot buttons.
#pragma once

#include <QString>
#include <cstdint>

// A key usage: its vocabulary label; empty when no row has the byte.
QString KeyUsageText(std::uint8_t usage);
// A timeout in 100 ms units: "2500 ms".
QString TimeoutText(std::uint8_t timeout);
// The prefixes of the set modifier bits of a Cell Extend mask, in bit order.
QString CellExtendPrefixes(std::uint8_t modifiers);
// A Cell Extend pair: the prefix of each set modifier bit in bit order, then
// the usage's label ("L-CTRL + R-GUI + A").
QString CellExtendPairText(std::uint8_t modifiers, std::uint8_t usage);
// A Typing modifier entry of modifier m (0 to 7): its key label followed by
// two blanks and "Down" or "Up".
QString TypingModifierText(int modifier, bool down);
