/*
 * Walks the fields in the order given and stops at the first one that CheckHexField returns true
 * for, so at most one box appears and later fields go unchecked.
 */
#include "solva_editor/device/device_fields.h"

#include "solva_editor/device/device_status.h"
#include "solva_editor/text/hex_field.h"

bool CheckDeviceFields(HWND owner, std::initializer_list<DeviceField> fields) {
  for (const DeviceField& field : fields) {
    if (!CheckHexField(field.text, field.bytes)) continue;
    ShowDeviceError(owner, HexFieldErrorText(QString::fromLatin1(field.name), field.bytes));
    return false;
  }
  return true;
}
