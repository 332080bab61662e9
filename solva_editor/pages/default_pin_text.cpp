/*
 * Formats the default PIN bytes from the chip settings as upper-case hex, two digits per byte.
 */
#include "solva_editor/pages/default_pin_text.h"

#include "chip/settings.h"
#include "solva_editor/text/number_text.h"

QString DefaultPinText() {
  const auto& pin = chip::settings().defaultPin;
  return UpperHexBytes(pin.data(), static_cast<int>(pin.size()));
}
