// The facts of a hidraw node taken from its sysfs devices.
#include <gtest/gtest.h>

#include <iomanip>
#include <ostream>

#include "hidraw_fixture_files.h"
#include "platform/hid/hidraw/sysfs_facts.h"

namespace {

// One expected outcome per sysfs fixture. An absent `attributes` means no identity is expected.
// The test and `PrintTo` decide whether a descriptor is expected from `inputLength != 0` alone, so
// the Bluetooth case expects a descriptor with `outputLength` 0 and `inputLength` 3.
struct FactsCase {
  const char* fixture;
  std::optional<hid::Attributes> attributes;
  std::optional<std::string> productString;
  std::uint16_t outputLength;  // 0: no descriptor expected
  std::uint16_t inputLength;
};

// Found by googletest through argument-dependent lookup, so a failing case prints its fixture and
// expectations instead of raw bytes. Identity numbers print as four uppercase hex digits; 0x46D
// prints as "046D". `setfill` persists, but `setw` applies only to the next value, so it is
// repeated before each number. `std::dec` restores decimal output for the lengths.
void PrintTo(const FactsCase& c, std::ostream* os) {
  *os << c.fixture << ": ";
  if (c.attributes) {
    *os << "identity " << std::hex << std::uppercase << std::setfill('0') << std::setw(4) << c.attributes->vendorId
        << ':' << std::setw(4) << c.attributes->productId << " version " << std::setw(4) << c.attributes->versionNumber
        << std::dec;
  } else {
    *os << "no identity";
  }
  if (c.productString) {
    *os << ", product \"" << *c.productString << '"';
  } else {
    *os << ", no product string";
  }
  // Uses the same rule as the test body: a nonzero input length means a descriptor is expected.
  if (c.inputLength != 0) {
    *os << ", output " << c.outputLength << ", input " << c.inputLength;
  } else {
    *os << ", no descriptor";
  }
}

class SysfsFixtureTest : public testing::TestWithParam<FactsCase> {};

// Reads the named fixture into sysfs attributes, derives the facts from them, and compares each
// optional field with the case.
TEST_P(SysfsFixtureTest, Facts) {
  const FactsCase& c = GetParam();
  const hid::NodeFacts facts = hid::factsFromSysfs(hidraw_test::readSysfsFixture(c.fixture));
  // ASSERT rather than EXPECT, so the dereferences below run only when both sides hold an
  // identity.
  ASSERT_EQ(facts.attributes.has_value(), c.attributes.has_value());
  if (c.attributes) {
    EXPECT_EQ(facts.attributes->vendorId, c.attributes->vendorId);
    EXPECT_EQ(facts.attributes->productId, c.attributes->productId);
    EXPECT_EQ(facts.attributes->versionNumber, c.attributes->versionNumber);
  }
  EXPECT_EQ(facts.productString, c.productString);
  // Stops here on a mismatch, so `facts.descriptor` is never dereferenced while empty.
  ASSERT_EQ(facts.descriptor.has_value(), c.inputLength != 0);
  if (facts.descriptor) {
    EXPECT_EQ(facts.descriptor->caps.outputReportByteLength, c.outputLength);
    EXPECT_EQ(facts.descriptor->caps.inputReportByteLength, c.inputLength);
  }
}

// The name generator turns each fixture file name into the test's name, so a failure names its
// fixture.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, SysfsFixtureTest,
    testing::Values(
        // Identity from the USB device, the string from the USB interface,
        // 64-byte reports plus the report-ID byte.
        FactsCase{"sysfs_config_interface.txt", hid::Attributes{0x1209, 0x0001, 0x1026}, "ConfigInterface", 65, 65},
        // No interface string: the device's product string.
        FactsCase{"sysfs_unnamed_interface.txt", hid::Attributes{0x1209, 0x0002, 0x0100}, "Solvane Keyboard Controller",
                  2, 9},
        // Not on USB: HID_ID's vendor and product, no version, HID_NAME.
        FactsCase{"sysfs_bluetooth.txt", hid::Attributes{0x046D, 0xB342, 0}, "BT Keyboard", 0, 3},
        // Nothing usable: every fact absent.
        FactsCase{"sysfs_no_descriptor.txt", std::nullopt, std::nullopt, 0, 0}),
    [](const testing::TestParamInfo<FactsCase>& info) { return hidraw_test::fixtureTestName(info.param.fixture); });

// Fills only the USB interface and USB device sets and leaves the HID device set empty, so facts
// can come only from the USB path.
hid::SysfsAttributes usbNode(hid::AttributeSet usbInterface, hid::AttributeSet usbDevice) {
  hid::SysfsAttributes sysfs;
  sysfs.usbInterface = std::move(usbInterface);
  sysfs.usbDevice = std::move(usbDevice);
  return sysfs;
}

// A complete USB device whose product string "Solvane" is the fallback when the interface has no
// usable string.
const hid::AttributeSet kChipDevice{
    {"idVendor", "1209"}, {"idProduct", "0001"}, {"bcdDevice", "1026"}, {"product", "Solvane"}};

// Only the attribute's trailing line feed is dropped, and a trailing space survives. Both an empty
// interface string and a missing one fall back to the device's product.
TEST(SysfsFactsTest, ProductStringChoice) {
  struct Case {
    const char* what;
    hid::AttributeSet usbInterface;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"line feed of the attribute dropped", {{"interface", "ConfigInterface\n"}}, "ConfigInterface"},
      {"other white space is part of the string", {{"interface", "ConfigInterface "}}, "ConfigInterface "},
      {"empty interface string falls back", {{"interface", ""}}, "Solvane"},
      {"no interface string falls back", {}, "Solvane"},
  };
  for (const Case& c : cases) {
    const auto facts = hid::factsFromSysfs(usbNode(c.usbInterface, kChipDevice));
    EXPECT_EQ(facts.productString, c.expected) << c.what;
  }
}

// With neither an interface string nor a device product, the product string stays empty instead of
// defaulting to some text.
TEST(SysfsFactsTest, UsbDeviceWithoutAnyStringHasNone) {
  hid::AttributeSet device = kChipDevice;
  device.erase("product");
  EXPECT_FALSE(hid::factsFromSysfs(usbNode({}, device)).productString.has_value());
}

// One bad field removes the whole identity rather than leaving part of it. "12g9" is not hex,
// "10000" is 0x10000 and does not fit 16 bits, and an empty value or a missing bcdDevice also
// gives no identity. Only the trailing line feed is tolerated.
TEST(SysfsFactsTest, IdentityNumbersAreHex) {
  struct Case {
    const char* what;
    hid::AttributeSet usbDevice;
    std::optional<std::uint16_t> vendor;
  };
  const Case cases[] = {
      {"trailing line feed", {{"idVendor", "abcd\n"}, {"idProduct", "0001"}, {"bcdDevice", "0100"}}, 0xABCD},
      {"not hex", {{"idVendor", "12g9"}, {"idProduct", "0001"}, {"bcdDevice", "0100"}}, std::nullopt},
      {"over 16 bits", {{"idVendor", "10000"}, {"idProduct", "0001"}, {"bcdDevice", "0100"}}, std::nullopt},
      {"empty", {{"idVendor", ""}, {"idProduct", "0001"}, {"bcdDevice", "0100"}}, std::nullopt},
      {"no version", {{"idVendor", "1209"}, {"idProduct", "0001"}}, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto facts = hid::factsFromSysfs(usbNode({}, c.usbDevice));
    // ASSERT, so `facts.attributes` is dereferenced only when both sides hold a value.
    ASSERT_EQ(facts.attributes.has_value(), c.vendor.has_value()) << c.what;
    if (c.vendor) {
      EXPECT_EQ(facts.attributes->vendorId, *c.vendor) << c.what;
    }
  }
}

// Each of these HID_ID values lacks a usable vendor or product. One has only two fields, one has a
// second field of 0x10000 (over 16 bits), one is empty, and one has an empty last field.
TEST(SysfsFactsTest, MalformedHidIdGivesNoIdentity) {
  for (const char* id : {"0005:0000046D", "0005:00010000:00000001", "", "0005:0000046D:"}) {
    hid::SysfsAttributes sysfs;
    // Only HID_ID is set, so the HID device path is the sole source of the identity.
    sysfs.hidDevice["HID_ID"] = id;
    EXPECT_FALSE(hid::factsFromSysfs(sysfs).attributes.has_value()) << id;
  }
}

}  // namespace
