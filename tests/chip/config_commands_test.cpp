/*
 * Tests the chip configuration commands against the scripted HID platform. Each command's 65-byte
 * request is compared with a layout built by request(), and the return value and status byte are
 * checked for answered, unanswered and unwritten reports. The fixture lists six matching
 * interfaces, the fourth named "ConfigInterface", so one chip is found. answerWith makes the fake
 * queue the same answer after every write to that interface. Routing tests check which record gets
 * the report when no interface has that name, or when it can only be queried.
 */
#include "chip/config_commands.h"

#include <gtest/gtest.h>

#include <functional>

#include "chip/device_search.h"
#include "chip/settings.h"
#include "fake_platform.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const Bytes kPin = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
const Bytes kDefaultPin = {0x3A, 0x5C, 0x7E, 0x91, 0xB2, 0xD4, 0x06, 0x8A};

// Consecutive byte values from `first`, wrapping past 0xFF: sequence(3, 0xFE) gives FE FF 00.
Bytes sequence(std::size_t n, std::uint8_t first) {
  Bytes bytes(n);
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(first + i);
  return bytes;
}

// A request built from the report layout: ID 0, command, param, two zero
// bytes, the PIN at 5, the payload at 13, everything else `fill`.
Bytes request(std::uint8_t command, std::uint8_t param, const Bytes& pin, const Bytes& payload, std::uint8_t fill = 0) {
  // Bytes 0, 3 and 4 stay zero, because the fill starts at 13.
  Bytes r(65, 0);
  r[1] = command;
  r[2] = param;
  std::copy(pin.begin(), pin.end(), r.begin() + 5);
  // Filling comes before the payload copy, so only the bytes after the payload keep `fill`. For
  // options, 25 payload bytes cover 13 to 37, and 38 to 64 stay 0xFF.
  std::fill(r.begin() + 13, r.end(), fill);
  std::copy(payload.begin(), payload.end(), r.begin() + 13);
  return r;
}

struct CommandFixture : ::testing::Test {
  test::ScopedFakePlatform fake;
  chip::HidInterfaceList list;

  void SetUp() override {
    for (int i = 0; i < 6; ++i)
      fake->add("if" + std::to_string(i), 0x1209, 0x0001, i == 3 ? "ConfigInterface" : "Other");
    ASSERT_EQ(chip::solva_open_devices(list), 1);
  }
  void TearDown() override { chip::close_interfaces(list); }

  void answerWith(std::uint8_t status) {
    Bytes answer(65, 0);
    answer[2] = status;
    // The status a command reports is read from byte 2 of this answer.
    fake->autoAnswer["if3"] = answer;
  }
};

TEST_F(CommandFixture, RequestsFollowTheReportLayout) {
  answerWith(0);
  const Bytes data32 = sequence(32, 0x40);
  const Bytes data16 = sequence(16, 0x80);
  const Bytes leds = sequence(8, 0xA0);
  const Bytes dim = sequence(15, 0xC0);
  std::uint8_t status = 0;
  std::uint8_t answer[65] = {};

  // Option byte 0x21, then 0xFF, the 8 LED bytes and the 15 dim bytes.
  Bytes optionsPayload = {0x21, 0xFF};
  optionsPayload.insert(optionsPayload.end(), leds.begin(), leds.end());
  optionsPayload.insert(optionsPayload.end(), dim.begin(), dim.end());

  const struct {
    const char* name;
    std::function<int()> send;
    Bytes expected;
  } cases[] = {
      {"get info", [&] { return chip::solva_get_info(list, answer); }, Bytes(65, 0)},
      {"read block 9", [&] { return chip::solva_read_block(list, 9, kPin.data(), answer); }, request(1, 9, kPin, {})},
      {"write block 247", [&] { return chip::solva_write_block(list, 247, kPin.data(), data32.data(), status); },
       request(2, 0xF7, kPin, data32)},
      {"erase", [&] { return chip::solva_erase(list, kPin.data(), status); }, request(3, 0, kPin, {})},
      {"set pin carries the default PIN", [&] { return chip::solva_set_pin(list, kPin.data(), status); },
       request(4, 0, kDefaultPin, kPin)},
      {"custom data", [&] { return chip::solva_write_custom_data(list, kPin.data(), data16.data(), status); },
       request(5, 0, kPin, data16)},
      {"lock", [&] { return chip::solva_set_lock(list, kPin.data(), status); }, request(6, 0, kPin, {})},
      {"options fill the rest with 0xFF",
       [&] { return chip::solva_write_options(list, kPin.data(), 0x21, leds.data(), dim.data(), status); },
       request(8, 0, kPin, optionsPayload, 0xFF)},
      {"mouse", [&] { return chip::solva_write_mouse(list, kPin.data(), data32.data(), status); },
       request(10, 0, kPin, data32)},
      {"debounce", [&] { return chip::solva_write_debounce(list, kPin.data(), 0x13, status); },
       request(13, 0, kPin, {0x13})},
      {"inline read of options",
       [&] {
         // Builds the report with make_config_report and sends it directly, without a command
         // wrapper.
         return chip::send_config_report(list, chip::make_config_report(chip::CMD_READ_OPTIONS, 0, kPin.data()),
                                         answer);
       },
       request(7, 0, kPin, {})},
  };
  for (const auto& c : cases) {
    fake->written.clear();
    // A sent and answered command returns the report's 65 bytes.
    EXPECT_EQ(c.send(), 65) << c.name;
    ASSERT_EQ(fake->written.size(), 1u) << c.name;
    EXPECT_EQ(fake->written[0].path, "if3") << c.name << ": goes to the ConfigInterface record";
    EXPECT_EQ(fake->written[0].bytes, c.expected) << c.name;
  }
}

TEST_F(CommandFixture, MatrixSwitchReadsNothingAndReturnsTheBytesWritten) {
  for (bool on : {true, false}) {
    fake->written.clear();
    fake->waits = 0;
    // The matrix switch returns 65 without a single wait, because it reads no answer; its param
    // byte is 1 for on and 0 for off.
    EXPECT_EQ(chip::solva_matrix_enable(list, kPin.data(), on), 65);
    EXPECT_EQ(fake->waits, 0);
    ASSERT_EQ(fake->written.size(), 1u);
    EXPECT_EQ(fake->written[0].bytes, request(11, on ? 1 : 0, kPin, {}));
  }
}

TEST_F(CommandFixture, StatusComesFromTheAnswer) {
  // The status byte is copied whatever its value, including values beyond those used elsewhere.
  for (std::uint8_t s : {0, 1, 2, 3, 4, 0x7F}) {
    answerWith(s);
    std::uint8_t status = 0xEE;
    EXPECT_EQ(chip::solva_erase(list, kPin.data(), status), 65);
    EXPECT_EQ(status, s);
  }
}

TEST_F(CommandFixture, UnansweredCommandGivesZeroAndStatusZero) {
  std::uint8_t status = 0xEE;
  EXPECT_EQ(chip::solva_set_lock(list, kPin.data(), status), 0);
  EXPECT_EQ(status, 0);
  // Nothing is queued, so every wait times out; the command gives up after 16 waits, returns 0 and
  // sets status to 0.
  EXPECT_EQ(fake->waits, 16);
}

TEST_F(CommandFixture, UnwrittenReportIsNotAnsweredFor) {
  answerWith(0);
  // A write that reports zero bytes fails in the fake and queues no answer; the command then
  // returns 0 without waiting.
  fake->writeLimit = 0;
  std::uint8_t status = 0xEE;
  EXPECT_EQ(chip::solva_write_debounce(list, kPin.data(), 1, status), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(fake->waits, 0);
}

TEST_F(CommandFixture, LongCapabilityLengthStillWritesOnlyTheReport) {
  answerWith(0);
  // The interface claims 129-byte output reports, yet only the 65-byte report is written.
  fake->interfaces[3].caps.outputReportByteLength = 129;
  std::uint8_t status = 0;
  EXPECT_EQ(chip::solva_erase(list, kPin.data(), status), 65);
  EXPECT_EQ(fake->written.back().bytes.size(), 65u);
}

TEST(CommandRouting, WithoutConfigInterfaceTheReportGoesToRecordZero) {
  test::ScopedFakePlatform fake;
  for (int i = 0; i < 6; ++i) fake->add("if" + std::to_string(i), 0x1209, 0x0001, "Other");
  chip::HidInterfaceList list;
  ASSERT_EQ(chip::solva_open_devices(list), 1);
  std::uint8_t status = 0;
  chip::solva_erase(list, kPin.data(), status);
  ASSERT_EQ(fake->written.size(), 1u);
  // With no interface named "ConfigInterface", the report goes to record 0.
  EXPECT_EQ(fake->written[0].path, "if0");
  chip::close_interfaces(list);
}

TEST(CommandRouting, QueryOnlyConfigInterfaceIsATransferFailure) {
  test::ScopedFakePlatform fake;
  for (int i = 0; i < 6; ++i) fake->add("if" + std::to_string(i), 0x1209, 0x0001, "Other");
  fake->interfaces[0].product = "ConfigInterface";
  // Record 0 has the config name but holds only query handles; the fake's write refuses them, so
  // the command returns 0 with status 0.
  fake->interfaces[0].opensReadWrite = false;
  chip::HidInterfaceList list;
  ASSERT_EQ(chip::solva_open_devices(list), 1);
  std::uint8_t status = 0xEE;
  EXPECT_EQ(chip::solva_erase(list, kPin.data(), status), 0);
  EXPECT_EQ(status, 0);
  chip::close_interfaces(list);
}

}  // namespace
