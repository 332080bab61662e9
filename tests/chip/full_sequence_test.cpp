// One whole programming sequence against the simulated chip, then the image
// read back.
#include <gtest/gtest.h>

#include <memory>

#include "chip/config_commands.h"
#include "chip/config_image.h"
#include "chip/device_search.h"
#include "chip/settings.h"
#include "chipsim/simulation.h"
#include "platform/hid/simulated/simulated_platform.h"

namespace {

// Swaps the process-wide HID platform for one backed by sim, and keeps sim so the test can read
// the simulated chip's state and the reports it received.
struct SimulatedChip : ::testing::Test {
  std::shared_ptr<chipsim::Simulation> sim = std::make_shared<chipsim::Simulation>();
  std::unique_ptr<hid::Platform> previous;
  chip::HidInterfaceList list;

  void SetUp() override {
    // setPlatform hands back the platform it replaced; TearDown puts it back so later tests do not
    // run against this simulation.
    previous = hid::setPlatform(hid::makeSimulatedPlatform(sim));
    // Exactly one simulated chip must be found; an assertion failure in SetUp skips the test body.
    ASSERT_EQ(chip::solva_open_devices(list), 1);
  }
  void TearDown() override {
    chip::close_interfaces(list);
    hid::setPlatform(std::move(previous));
  }
};

TEST_F(SimulatedChip, ProgrammingSequenceThenReadBack) {
  const std::uint8_t oldPin[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  const std::uint8_t newPin[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
  chip::ConfigImage image;
  // i % 251 gives neighbouring bytes different values, so a byte written or read at the wrong
  // offset breaks the image comparisons below.
  for (int i = 0; i < chip::CONFIG_IMAGE_SIZE; ++i) image[i] = static_cast<std::uint8_t>(i % 251);
  // Only the first 16 of mouse's 32 bytes are set and compared; the rest stay zero.
  std::uint8_t custom[16], leds[8], dim[15], mouse[32] = {};
  for (int i = 0; i < 16; ++i) custom[i] = static_cast<std::uint8_t>(0xC0 + i);
  for (int i = 0; i < 8; ++i) leds[i] = static_cast<std::uint8_t>(0x20 + i);
  for (int i = 0; i < 15; ++i) dim[i] = static_cast<std::uint8_t>(0x40 + i);
  for (int i = 0; i < 16; ++i) mouse[i] = static_cast<std::uint8_t>(0x60 + i);
  const std::uint8_t* defaultPin = chip::DEFAULT_PIN();

  // Starts at 0xEE rather than 0, so a call that never writes status cannot pass the status
  // checks.
  std::uint8_t status = 0xEE;
  ASSERT_EQ(chip::solva_erase(list, oldPin, status), 65);
  ASSERT_EQ(status, 0);
  // From here on every command sends the default PIN, set_pin and the debounce write after it
  // included; the check on the received reports below requires exactly that.
  ASSERT_EQ(chip::mirl_write_memory(list, defaultPin, image.data(), status), 65);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(chip::solva_write_custom_data(list, defaultPin, custom, status), 65);
  ASSERT_EQ(chip::solva_write_options(list, defaultPin, 0x52, leds, dim, status), 65);
  ASSERT_EQ(chip::solva_write_mouse(list, defaultPin, mouse, status), 65);
  ASSERT_EQ(chip::solva_set_pin(list, newPin, status), 65);
  ASSERT_EQ(chip::solva_write_debounce(list, defaultPin, 4, status), 65);
  ASSERT_EQ(status, 0);

  const chipsim::Chip& simChip = sim->chip(0);
  EXPECT_TRUE(std::equal(image.begin(), image.end(), simChip.image.begin()));
  EXPECT_TRUE(std::equal(newPin, newPin + 8, simChip.pin.begin()));
  EXPECT_TRUE(std::equal(custom, custom + 16, simChip.customData.begin()));
  // The options block as checked here: byte 0 holds the 0x52 passed in, the eight LED bytes sit at
  // 2 to 9 and the 15 dim bytes at 10 to 24.
  EXPECT_EQ(simChip.options[0], 0x52);
  EXPECT_TRUE(std::equal(leds, leds + 8, simChip.options.begin() + 2));
  EXPECT_TRUE(std::equal(dim, dim + 15, simChip.options.begin() + 10));
  EXPECT_TRUE(std::equal(mouse, mouse + 16, simChip.mouse.begin()));
  EXPECT_EQ(simChip.debounce, 4);
  // The counter is 1 because the sequence erases once.
  EXPECT_EQ(simChip.eraseCounter, 1);

  // 1 erase + 248 blocks + 5 commands, each with the PIN its place asks for.
  const auto& received = sim->received();
  // 254 = 1 erase + 248 image blocks + the 5 later commands.
  ASSERT_EQ(received.size(), 254u);
  // Bytes 5 to 12 of each received report carry the PIN; only the erase carries the old one.
  EXPECT_TRUE(std::equal(oldPin, oldPin + 8, received[0].report.begin() + 5));
  for (std::size_t i = 1; i < received.size(); ++i)
    ASSERT_TRUE(std::equal(defaultPin, defaultPin + 8, received[i].report.begin() + 5)) << i;

  chip::ConfigImage readBack = chip::blank_config_image();
  // Zeroed so that bytes the read never fills differ from the written image, apart from the few
  // places where the image itself holds 0.
  readBack.fill(0);
  ASSERT_EQ(chip::solva_read_memory(list, newPin, readBack.data(), status), 65);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(readBack, image);

  std::uint8_t info[65] = {};
  ASSERT_EQ(chip::solva_get_info(list, info), 65);
  EXPECT_TRUE(std::equal(custom, custom + 16, info + 5));
  // Bytes 21 and 22 both 0xFF is the unlocked state; the locked check below expects them not to
  // be.
  EXPECT_EQ(info[21], 0xFF);
  EXPECT_EQ(info[22], 0xFF);

  // Secured: the chip refuses reads from the first block on.
  ASSERT_EQ(chip::solva_set_lock(list, newPin, status), 65);
  ASSERT_EQ(chip::solva_get_info(list, info), 65);
  EXPECT_FALSE(info[21] == 0xFF && info[22] == 0xFF);
  ASSERT_EQ(chip::solva_read_memory(list, newPin, readBack.data(), status), 65);
  // The call still returns 65; the refusal shows only in status.
  EXPECT_EQ(status, chip::CHIP_SECURED);
}

}  // namespace
