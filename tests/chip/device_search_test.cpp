/*
 * Tests device search. solva_open_devices walks the fake platform's listing and stores matching
 * interfaces, in listing order, in records up to MAX_INTERFACES. It returns the stored count
 * divided by six, and close_interfaces closes the stored handles. A record holds an overlapped
 * read handle and a plain write handle, and an interface that refuses read-write access is kept
 * with query-only handles. find_interface compares only records zero to five, exactly and
 * case-sensitively. The HidDevice overload also fills the header's ids, and commands and version
 * reads then work through that device.
 */
#include "chip/device_search.h"

#include <gtest/gtest.h>

#include "chip/config_commands.h"
#include "chip/settings.h"
#include "fake_platform.h"

namespace {

using chip::HidDevice;
using chip::HidInterfaceList;

constexpr std::uint16_t kVendor = 0x1209;
constexpr std::uint16_t kProduct = 0x0001;

void addChipInterfaces(test::FakePlatform& fake, int count, std::uint16_t product = kProduct,
                       const std::string& prefix = "chip") {
  for (int i = 0; i < count; ++i)
    fake.add(prefix + std::to_string(i), kVendor, product, i == 2 ? "ConfigInterface" : "Keyboard");
}

void expectAllInvalid(const HidInterfaceList& list) {
  for (const auto& record : list.interfaces) {
    EXPECT_EQ(record.readHandle, hid::kInvalidHandle);
    EXPECT_EQ(record.writeHandle, hid::kInvalidHandle);
  }
}

TEST(DeviceSearch, NoChipResetsEveryRecordAndTheHeader) {
  test::ScopedFakePlatform fake;
  fake->add("other", 0x046D, 0xC077, "Mouse");
  HidDevice device;
  device.vendorId = 7;
  device.productId = 9;
  device.interfaceName = "stale";
  // Nonzero stale handles show that the search resets every record.
  for (auto& record : device.interfaces) record.readHandle = record.writeHandle = 1234;

  EXPECT_EQ(chip::solva_open_devices(kVendor, kProduct, device), 0);
  expectAllInvalid(device);
  EXPECT_EQ(device.vendorId, 0);
  EXPECT_EQ(device.productId, 0);
  // The header's interface name is set even when no chip matched.
  EXPECT_EQ(device.interfaceName, "ConfigInterface");
  EXPECT_EQ(fake->openCount(), 0) << "the non-matching device's identification handle stays open";
}

TEST(DeviceSearch, ChipCountIsMatchedInterfacesDividedBySix) {
  const struct {
    int interfaces;
    int chips;
  } cases[] = {{0, 0}, {5, 0}, {6, 1}, {11, 1}, {12, 2}, {16, 2}};
  for (const auto& c : cases) {
    test::ScopedFakePlatform fake;
    addChipInterfaces(*fake, c.interfaces);
    HidInterfaceList list;
    EXPECT_EQ(chip::solva_open_devices(list), c.chips) << c.interfaces << " interfaces";
    for (int i = 0; i < chip::MAX_INTERFACES; ++i) {
      const bool filled = i < c.interfaces;
      // Records past the stored ones keep invalid handles.
      EXPECT_EQ(list.interfaces[i].writeHandle != hid::kInvalidHandle, filled) << i;
      EXPECT_EQ(list.interfaces[i].readHandle != hid::kInvalidHandle, filled) << i;
    }
    // Two handles per stored record, no identification handle left over.
    EXPECT_EQ(fake->openCount(), 2 * c.interfaces);
    chip::close_interfaces(list);
    EXPECT_EQ(fake->openCount(), 0);
    expectAllInvalid(list);
  }
}

TEST(DeviceSearch, ThreeChipsFillSixteenRecordsAndNoMore) {
  test::ScopedFakePlatform fake;
  // 18 matching interfaces, but only MAX_INTERFACES records are filled.
  addChipInterfaces(*fake, 18);
  HidInterfaceList list;
  EXPECT_GT(chip::solva_open_devices(list), 1);
  for (const auto& record : list.interfaces) EXPECT_NE(record.writeHandle, hid::kInvalidHandle);
  EXPECT_EQ(fake->openCount(), 2 * chip::MAX_INTERFACES);
  chip::close_interfaces(list);
}

TEST(DeviceSearch, RecordsFollowTheOrderOfTheListingAndSkipOtherDevices) {
  test::ScopedFakePlatform fake;
  fake->add("kbd", 0x04D9, 0x0001, "Other keyboard");
  fake->add("a", kVendor, kProduct, "First");
  // Same vendor but product 0x0002, so this overload skips it like the foreign keyboard.
  fake->add("pair-b", kVendor, 0x0002, "Other pair");
  fake->add("b", kVendor, kProduct, "ConfigInterface");
  HidInterfaceList list;
  chip::solva_open_devices(list);
  EXPECT_EQ(list.interfaces[0].product, "First");
  EXPECT_EQ(list.interfaces[1].product, "ConfigInterface");
  EXPECT_EQ(list.interfaces[1].caps.outputReportByteLength, 65);
  // Reads use overlapped handles; writes use handles opened without flags.
  EXPECT_EQ(fake->handles.at(list.interfaces[1].readHandle).flags, hid::OpenFlags::Overlapped);
  EXPECT_EQ(fake->handles.at(list.interfaces[1].writeHandle).flags, hid::OpenFlags::None);
  EXPECT_EQ(list.interfaces[2].writeHandle, hid::kInvalidHandle);
  chip::close_interfaces(list);
}

TEST(DeviceSearch, QueryOnlyInterfaceIsStoredAndCounted) {
  test::ScopedFakePlatform fake;
  addChipInterfaces(*fake, 6);
  // The read-write open fails, so the search falls back to query-only opens.
  fake->interfaces[0].opensReadWrite = false;  // held by the system, like a keyboard
  HidInterfaceList list;
  EXPECT_EQ(chip::solva_open_devices(list), 1);
  const auto& record = list.interfaces[0];
  ASSERT_NE(record.writeHandle, hid::kInvalidHandle);
  EXPECT_EQ(fake->handles.at(record.writeHandle).access, hid::Access::QueryOnly);
  EXPECT_EQ(fake->handles.at(record.readHandle).access, hid::Access::QueryOnly);
  EXPECT_EQ(record.product, "Keyboard");
  EXPECT_EQ(record.caps.outputReportByteLength, 65);
  chip::close_interfaces(list);
}

TEST(DeviceSearch, InterfaceThatOpensNotAtAllIsSkipped) {
  test::ScopedFakePlatform fake;
  addChipInterfaces(*fake, 6);
  // Interface 3 opens in no mode and is skipped. Interface 4's name is unreadable, yet it is
  // stored with an empty product. Five records are stored, which makes zero chips.
  fake->interfaces[3].opensReadWrite = fake->interfaces[3].opensQueryOnly = false;
  fake->interfaces[4].productReadable = false;
  HidInterfaceList list;
  list.interfaces[3].product = "stale";
  EXPECT_EQ(chip::solva_open_devices(list), 0);
  EXPECT_EQ(list.interfaces[3].product, "") << "record 3 now holds the fifth interface";
  EXPECT_EQ(list.interfaces[5].writeHandle, hid::kInvalidHandle);
  chip::close_interfaces(list);
}

TEST(DeviceSearch, EditorFindsPairBAfterPairAFoundNothing) {
  test::ScopedFakePlatform fake;
  addChipInterfaces(*fake, 6, 0x0002);
  // The chip is listed under product 0x0002; the test expects pair A not to name it and pair B to.
  const auto a = chip::settings().pairA;
  const auto b = chip::settings().pairB;
  HidDevice device;
  EXPECT_EQ(chip::solva_open_devices(a.vendorId, a.productId, device), 0);
  chip::close_interfaces(device);
  EXPECT_EQ(chip::solva_open_devices(b.vendorId, b.productId, device), 1);
  EXPECT_EQ(device.vendorId, b.vendorId);
  EXPECT_EQ(device.productId, b.productId);
  chip::close_interfaces(device);
}

TEST(FindInterface, ComparesRecordsZeroToFiveExactly) {
  const struct {
    int record;
    std::string product;
    int expected;
  } cases[] = {
      {4, "ConfigInterface", 4},  {0, "ConfigInterface", 0},
      {5, "ConfigInterface", 5},  {6, "ConfigInterface", 0},  // the second chip is never searched
      {3, "configinterface", 0},                              // letter case matters
      {3, "ConfigInterface2", 0},                             // nothing may follow
      {3, "ConfigInterfac", 0},
  };
  for (const auto& c : cases) {
    HidInterfaceList list;
    // Every other record keeps an empty product.
    list.interfaces[c.record].product = c.product;
    EXPECT_EQ(chip::find_interface(list, "ConfigInterface"), c.expected) << c.product << "@" << c.record;
  }
  HidInterfaceList first;
  first.interfaces[1].product = first.interfaces[2].product = "ConfigInterface";
  // The first matching record wins.
  EXPECT_EQ(chip::find_interface(first, "ConfigInterface"), 1);
}

TEST(DeviceSearch, CopiesPassedToCommandsLeaveTheHandlesOpen) {
  test::ScopedFakePlatform fake;
  addChipInterfaces(*fake, 6);
  std::vector<std::uint8_t> answer(65, 0);
  // An all-zero answer, so commands see status 0.
  fake->autoAnswer["chip2"] = answer;
  HidDevice device;
  ASSERT_EQ(chip::solva_open_devices(kVendor, kProduct, device), 1);
  std::uint8_t status = 0xAA;
  EXPECT_EQ(chip::solva_erase(device, chip::DEFAULT_PIN(), status), 65);
  EXPECT_EQ(chip::solva_erase(device, chip::DEFAULT_PIN(), status), 65);
  // After two commands, the six records' twelve handles are all still open.
  EXPECT_EQ(fake->openCount(), 12);
  std::uint16_t version = 0;
  EXPECT_TRUE(chip::read_version_number(device, version));
  // The fake's default attribute version.
  EXPECT_EQ(version, 0x1026);
  chip::close_interfaces(device);
  // After closing, the version read fails.
  EXPECT_FALSE(chip::read_version_number(device, version));
}

}  // namespace
