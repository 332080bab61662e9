#include "solva_editor/dialogs/device_info_lines.h"

namespace {

QString Hex(unsigned value, int digits, bool upper) {
  QString text = QString::number(value, 16).rightJustified(digits, QLatin1Char('0'));
  return upper ? text.toUpper() : text;
}

QString IdLine(const char* name, std::uint16_t id) {
  return QStringLiteral("%1: 0x%2 (%3)").arg(QLatin1String(name), Hex(id, 4, true)).arg(id);
}

}  // namespace

QStringList DeviceInfoLines(const chip::ConfigResponse& info, std::optional<std::uint16_t> version,
                            const chip::VendorProductPair& pair) {
  QString customData;
  for (int i = 0; i < chip::CUSTOM_DATA_SIZE; ++i)
    customData += Hex(info[chip::INFO_CUSTOM_DATA + i], 2, true);

  const bool unlocked =
      info[chip::INFO_LOCK_STATE] == 0xFF && info[chip::INFO_LOCK_STATE + 1] == 0xFF;
  const int eraseCount = info[chip::INFO_ERASE_COUNTER] | (info[chip::INFO_ERASE_COUNTER + 1] << 8);
  QString serial;
  for (int i = 3; i >= 0; --i) serial += Hex(info[chip::INFO_SERIAL + i], 2, false);

  return {
      QStringLiteral("Custom data: ") + customData,
      QStringLiteral("Lock Status: ") + (unlocked ? QStringLiteral("Unlocked") : QStringLiteral("Locked")),
      QStringLiteral("Erase count: %1").arg(eraseCount),
      QStringLiteral("Serialnumber: ") + serial,
      QStringLiteral("Firmware version: ") +
          (version ? Hex(*version, 4, true) : QStringLiteral("Unbekannt")),
      IdLine("VendorID", pair.vendorId),
      IdLine("ProductID", pair.productId),
  };
}
