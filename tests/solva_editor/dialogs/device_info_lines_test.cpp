// The seven lines of the device-information dialog.
#include <gtest/gtest.h>

#include "solva_editor/dialogs/device_info_lines.h"

namespace {

TEST(DeviceInfoLines, SevenLinesFromTheInformationAnswer) {
  chip::ConfigResponse info{};
  // Bytes 5 to 20 are the custom data, shown as 32 uppercase hex digits.
  for (int i = 0; i < 16; ++i) info[5 + i] = static_cast<std::uint8_t>(0x0A * i + 1);
  info[21] = 0xFF;
  info[22] = 0xFF;
  // Bytes 23 and 24, low byte first, give the erase count 0x0105 = 261.
  info[23] = 0x05;
  info[24] = 0x01;
  // Bytes 25 to 28, low byte first, give the serial 0x12345678.
  info[25] = 0x78;
  info[26] = 0x56;
  info[27] = 0x34;
  info[28] = 0x12;
  // The firmware version 0x1026 is printed as its hex digits; vendor and product ids appear in hex
  // with their decimal value.
  const QStringList lines = DeviceInfoLines(info, 0x1026, {0x1209, 0x0002});
  EXPECT_EQ(lines, (QStringList{"Custom data: 010B151F29333D47515B656F79838D97", "Lock Status: Unlocked",
                                "Erase count: 261", "Serialnumber: 12345678", "Firmware version: 1026",
                                "VendorID: 0x1209 (4617)", "ProductID: 0x0002 (2)"}));
}

TEST(DeviceInfoLines, LockedSerialInLowerCaseAndUnknownVersion) {
  chip::ConfigResponse info{};
  info[21] = 0xFF;
  // With byte 22 at 0x00 the status reads Locked, where both bytes at 0xFF read Unlocked.
  info[22] = 0x00;
  info[25] = 0xEF;
  info[26] = 0xCD;
  info[27] = 0xAB;
  info[28] = 0x0A;
  // With no firmware version the line reads "Unbekannt".
  const QStringList lines = DeviceInfoLines(info, std::nullopt, {0xABCD, 0x00EF});
  EXPECT_EQ(lines[1], "Lock Status: Locked");
  // The serial is written in lowercase hex, padded to eight digits with a leading zero.
  EXPECT_EQ(lines[3], "Serialnumber: 0aabcdef");
  EXPECT_EQ(lines[4], "Firmware version: Unbekannt");
  EXPECT_EQ(lines[5], "VendorID: 0xABCD (43981)");
  EXPECT_EQ(lines[6], "ProductID: 0x00EF (239)");
}

}  // namespace
