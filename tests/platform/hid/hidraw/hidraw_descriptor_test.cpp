// Report lengths and usage worked out from report descriptors.
#include <gtest/gtest.h>

#include <iomanip>
#include <ostream>

#include "hidraw_fixture_files.h"
#include "platform/hid/hidraw/report_descriptor.h"

namespace {

struct DescriptorCase {
  const char* fixture;
  std::uint16_t usagePage;
  std::uint16_t usage;
  std::uint16_t input;
  std::uint16_t output;
  std::uint16_t feature;
  bool numbered;
};

void PrintTo(const DescriptorCase& c, std::ostream* os) {
  *os << c.fixture << ": usage page 0x" << std::hex << std::uppercase << std::setfill('0') << std::setw(4)
      << c.usagePage << ", usage 0x" << std::setw(4) << c.usage << std::dec << ", input " << c.input << ", output "
      << c.output << ", feature " << c.feature << (c.numbered ? ", numbered" : ", unnumbered");
}

class DescriptorFixtureTest : public testing::TestWithParam<DescriptorCase> {};

TEST_P(DescriptorFixtureTest, LengthsAndUsage) {
  const DescriptorCase& c = GetParam();
  const auto bytes = hidraw_test::readHexFixture(c.fixture);
  const auto summary = hid::parseReportDescriptor(bytes);
  ASSERT_TRUE(summary.has_value());
  EXPECT_EQ(summary->caps.usagePage, c.usagePage);
  EXPECT_EQ(summary->caps.usage, c.usage);
  EXPECT_EQ(summary->caps.inputReportByteLength, c.input);
  EXPECT_EQ(summary->caps.outputReportByteLength, c.output);
  EXPECT_EQ(summary->caps.featureReportByteLength, c.feature);
  EXPECT_EQ(summary->numberedReports, c.numbered);
}

// Lengths: the largest report of each kind in whole bytes, plus the
// report-ID byte; 0 where the descriptor declares no report of that kind.
INSTANTIATE_TEST_SUITE_P(Fixtures, DescriptorFixtureTest,
                         testing::Values(
                             // 64 data bytes each way, report ID 0 in front: 65.
                             DescriptorCase{"descriptor_vendor_64.hex", 0xFF00, 0x01, 64 + 1, 64 + 1, 0, false},
                             // Input: 8 modifier bits, 8 reserved bits, 6 key bytes; output: 5 + 3 bits.
                             DescriptorCase{"descriptor_boot_keyboard.hex", 0x01, 0x06, (8 + 8 + 6 * 8) / 8 + 1,
                                            (5 + 3) / 8 + 1, 0, false},
                             // Largest input report is ID 1 with 16 bits; its ID byte counts once.
                             // The first top-level collection gives the usage.
                             DescriptorCase{"descriptor_numbered_consumer.hex", 0x0C, 0x01, 16 / 8 + 1, 0, 0, true},
                             // Pop restores Report Count 4 for the input report; the 4-byte usage
                             // brings its own page.
                             DescriptorCase{"descriptor_feature_push_pop.hex", 0xFF60, 0x01, 4 + 1, 0, 32 + 1, false}),
                         [](const testing::TestParamInfo<DescriptorCase>& info) {
                           return hidraw_test::fixtureTestName(info.param.fixture);
                         });

TEST(DescriptorTest, PartialBytesRoundUp) {
  // Report Size 1, Report Count 9, Input: 9 bits take 2 bytes.
  const std::vector<std::uint8_t> bytes{0x75, 0x01, 0x95, 0x09, 0x81, 0x02};
  const auto summary = hid::parseReportDescriptor(bytes);
  ASSERT_TRUE(summary.has_value());
  EXPECT_EQ(summary->caps.inputReportByteLength, 2 + 1);
}

TEST(DescriptorTest, ReportsOfOneIdAddUpAcrossItems) {
  // Report ID 7: 3 bytes, then 5 more bytes of the same report; report ID 8: 6 bytes.
  const std::vector<std::uint8_t> bytes{0x85, 0x07, 0x75, 0x08, 0x95, 0x03, 0x91, 0x02, 0x95,
                                        0x05, 0x91, 0x02, 0x85, 0x08, 0x95, 0x06, 0x91, 0x02};
  const auto summary = hid::parseReportDescriptor(bytes);
  ASSERT_TRUE(summary.has_value());
  EXPECT_EQ(summary->caps.outputReportByteLength, 3 + 5 + 1);
  EXPECT_TRUE(summary->numberedReports);
}

TEST(DescriptorTest, LongestReportFitsSixteenBits) {
  // Report Size 8 and Report Count 65534: 65534 data bytes + the ID byte = 65535.
  const std::vector<std::uint8_t> fits{0x75, 0x08, 0x96, 0xFE, 0xFF, 0x81, 0x02};
  const auto summary = hid::parseReportDescriptor(fits);
  ASSERT_TRUE(summary.has_value());
  EXPECT_EQ(summary->caps.inputReportByteLength, 0xFFFF);
}

struct MalformedCase {
  const char* what;
  std::vector<std::uint8_t> bytes;
};

void PrintTo(const MalformedCase& c, std::ostream* os) {
  *os << c.what << ":" << std::hex << std::uppercase << std::setfill('0');
  for (std::uint8_t byte : c.bytes) *os << ' ' << std::setw(2) << +byte;
  *os << std::dec;
}

class MalformedDescriptorTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedDescriptorTest, IsRejected) {
  EXPECT_FALSE(hid::parseReportDescriptor(GetParam().bytes).has_value()) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedDescriptorTest,
    testing::Values(MalformedCase{"one-byte item cut off", {0x05, 0x01, 0x75}},
                    MalformedCase{"two-byte item cut off", {0x26, 0xFF}},
                    MalformedCase{"four-byte item cut off", {0x0B, 0x01, 0x00, 0x60}},
                    MalformedCase{"long item past the end", {0xFE, 0x05, 0x10, 0x01}},
                    MalformedCase{"long item header cut off", {0xFE, 0x05}}, MalformedCase{"report ID 0", {0x85, 0x00}},
                    MalformedCase{"Pop without Push", {0xA4, 0xB4, 0xB4}},
                    // 65535 data bytes + the ID byte no longer fit 16 bits.
                    MalformedCase{"report one byte too long", {0x75, 0x08, 0x96, 0xFF, 0xFF, 0x81, 0x02}},
                    MalformedCase{"size times count overflowing",
                                  {0x77, 0xFF, 0xFF, 0xFF, 0xFF, 0x97, 0xFF, 0xFF, 0xFF, 0xFF, 0x81, 0x02}}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
