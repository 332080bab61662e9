/*
 * Converts setting bytes to and from the list indexes of the mouse-function and LED-output
 * choices, using the values in the item tables.
 */
#include "solva_editor/pages/settings_bytes.h"

int MouseFunctionListIndex(BYTE function) {
  for (int i = 0; i < static_cast<int>(kMouseFunctionItems.size()); ++i)
    if (kMouseFunctionItems[static_cast<std::size_t>(i)].value == function) return i;
  // An unknown byte selects the Off item.
  return MOUSE_ITEM_OFF;
}

std::optional<BYTE> MouseFunctionOfListIndex(int index) {
  if (index < 0 || index >= static_cast<int>(kMouseFunctionItems.size())) return std::nullopt;
  return kMouseFunctionItems[static_cast<std::size_t>(index)].value;
}

int LedOutputItemOf(BYTE value) {
  // Values 0 to 5 are their own item index; 0x10 and 0x11 follow as items 6 and 7.
  if (value <= 0x05) return value;
  if (value == 0x10) return 6;
  if (value == 0x11) return 7;
  // The high nibble picks Locking (0x2n) or Sticky (0x3n), whatever the low nibble holds.
  if ((value >> 4) == 0x2) return LED_ITEM_LOCKING;
  if ((value >> 4) == 0x3) return LED_ITEM_STICKY;
  return LED_ITEM_OFF;
}

bool LedItemTakesModifiers(int item) { return item == LED_ITEM_LOCKING || item == LED_ITEM_STICKY; }

BYTE LedOutputByte(int item, BYTE modifiers) {
  const BYTE base = item >= 0 && item < static_cast<int>(kLedOutputItems.size())
                        ? kLedOutputItems[static_cast<std::size_t>(item)].value
                        : BYTE{0xFF};
  // The modifiers are ORed onto the item's value; an index outside the table gives 0xFF.
  return static_cast<BYTE>(base | modifiers);
}
