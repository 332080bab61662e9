#include "solva_editor/pages/default_pin_text.h"

#include "chip/settings.h"

QString DefaultPinText() {
  QString text;
  for (std::uint8_t byte : chip::settings().defaultPin) text += QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0'));
  return text.toUpper();
}
