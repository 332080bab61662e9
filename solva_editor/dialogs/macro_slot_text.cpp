/*
 * Builds macro slot captions from record bytes: key usages through the vocabulary, timeouts in
 * milliseconds, Cell Extend masks as modifier prefixes, and Typing modifier entries as Down or Up.
 */
#include "solva_editor/dialogs/macro_slot_text.h"

#include "chip/keytables.h"
#include "solva_editor/dialogs/key_selection.h"
#include "solva_editor/dialogs/macro_record.h"

namespace {
const char* const kModifierPrefixes[MACRO_MODIFIER_COUNT] = {
    "L-CTRL + ", "L-Shift + ", "L-Alt + ", "L-GUI + ", "R-CTRL + ", "R-Shift + ", "R-Alt + ", "R-GUI + ",
};
constexpr int kTimeoutUnitMs = 100;
}  // namespace

QString KeyUsageText(std::uint8_t usage) { return VocabularyText(chip::key_label(usage)); }

QString TimeoutText(std::uint8_t timeout) { return QStringLiteral("%1 ms").arg(timeout * kTimeoutUnitMs); }

// Bit b of the mask selects kModifierPrefixes[b], so mask 0x11 gives "L-CTRL + R-CTRL + ".
QString CellExtendPrefixes(std::uint8_t modifiers) {
  QString text;
  for (int bit = 0; bit < MACRO_MODIFIER_COUNT; ++bit)
    if (modifiers & (1u << bit)) text += QString::fromLatin1(kModifierPrefixes[bit]);
  return text;
}

QString CellExtendPairText(std::uint8_t modifiers, std::uint8_t usage) {
  return CellExtendPrefixes(modifiers) + KeyUsageText(usage);
}

QString TypingModifierText(int modifier, bool down) {
  // Down and Up both show the label of the press byte 0xE0 + m, never that of the release byte.
  return KeyUsageText(TypingPress(modifier)) + (down ? QStringLiteral("  Down") : QStringLiteral("  Up"));
}
