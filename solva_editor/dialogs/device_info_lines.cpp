/*
 * Formats the information answer as seven display lines from fields at fixed offsets: the custom
 * data in hex, the lock state, a little-endian erase counter and a byte-reversed serial. These are
 * followed by the firmware version, or "Unbekannt", and the vendor and product ids, each shown in
 * hex and decimal.
 */
#include "solva_editor/dialogs/device_info_lines.h"

#include "solva_editor/text/number_text.h"

namespace {

QString IdLine(const char* name, std::uint16_t id) {
  // Example: id 0x1234 gives "VendorID: 0x1234 (4660)".
  return QStringLiteral("%1: 0x%2 (%3)").arg(QLatin1String(name), UpperHex(id, 4)).arg(id);
}

}  // namespace

QStringList DeviceInfoLines(const chip::ConfigResponse& info, std::optional<std::uint16_t> version,
                            const chip::VendorProductPair& pair) {
  const QString customData = UpperHexBytes(info.data() + chip::INFO_CUSTOM_DATA, chip::CUSTOM_DATA_SIZE);

  // Only two 0xFF bytes read as unlocked; any other pair of bytes reads as locked.
  const bool unlocked = info[chip::INFO_LOCK_STATE] == 0xFF && info[chip::INFO_LOCK_STATE + 1] == 0xFF;
  // Low byte first: bytes 0x02 then 0x01 give 0x0102, which is 258.
  const int eraseCount = info[chip::INFO_ERASE_COUNTER] | (info[chip::INFO_ERASE_COUNTER + 1] << 8);
  QString serial;
  // The serial number: its four bytes from the last, in lower-case hex.
  for (int i = 3; i >= 0; --i) serial += UpperHex(info[chip::INFO_SERIAL + i], 2).toLower();

  return {
      QStringLiteral("Custom data: ") + customData,
      QStringLiteral("Lock Status: ") + (unlocked ? QStringLiteral("Unlocked") : QStringLiteral("Locked")),
      QStringLiteral("Erase count: %1").arg(eraseCount),
      QStringLiteral("Serialnumber: ") + serial,
      QStringLiteral("Firmware version: ") + (version ? UpperHex(*version, 4) : QStringLiteral("Unbekannt")),
      IdLine("VendorID", pair.vendorId),
      IdLine("ProductID", pair.productId),
  };
}
