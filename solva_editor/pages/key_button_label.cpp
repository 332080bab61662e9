/*
 * Maps a key code to a button caption and colour: the code's class picks the first line and the
 * colour, and the vocabulary label of the masked code gives the second line. Plain keys instead
 * put any modifier's name above the label of the low byte.
 */
#include "solva_editor/pages/key_button_label.h"

#include "chip/key_codes.h"
#include "chip/keytables.h"

namespace {

// Media, mouse and LED rows are found by the code within the 11 bits the
// vocabulary uses for them; plain keys by their low byte.
constexpr std::uint16_t kClassLabelMask = 0x07FF;
constexpr std::uint16_t kPlainLabelMask = 0x00FF;

QString LabelOf(std::uint16_t value) { return QString::fromUtf8(chip::key_label(value)); }

KeyButtonLabel Coloured(const QString& line1, const QString& line2, std::uint32_t colour) {
  return KeyButtonLabel{line1, line2, true, colour};
}

}  // namespace

KeyButtonLabel KeyButtonLabelOf(std::uint16_t code) {
  switch (chip::classify_key_code(code)) {
    case chip::KeyCodeClass::None:
      return KeyButtonLabel{};
    case chip::KeyCodeClass::Media:
      return Coloured(QStringLiteral("Media"), LabelOf(code & kClassLabelMask), KEY_TEXT_MEDIA);
    case chip::KeyCodeClass::Macro:
      return Coloured(QStringLiteral("Macro"), QStringLiteral("#%1").arg(chip::macro_number(code)), KEY_TEXT_MACRO);
    case chip::KeyCodeClass::Mouse:
      return Coloured(QStringLiteral("Mouse"), LabelOf(code & kClassLabelMask), KEY_TEXT_MOUSE);
    case chip::KeyCodeClass::Led:
      return Coloured(QStringLiteral("LED"), LabelOf(code & kClassLabelMask), KEY_TEXT_LED);
    case chip::KeyCodeClass::Plain:
      break;
  }
  // Only the low byte is looked up, so the modifier part of the code never changes the key's
  // label.
  const QString key = LabelOf(code & kPlainLabelMask);
  const int modifier = chip::find_modifier(chip::modifier_part(code));
  // Without a modifier row, the key label moves up to line one and line two stays empty.
  if (modifier == chip::NO_ROW) return Coloured(key, QString(), KEY_TEXT_BLACK);
  return Coloured(QString::fromUtf8(chip::ModifierTable[modifier].name), key, KEY_TEXT_BLACK);
}
