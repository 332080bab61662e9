/*
 * Tests the configuration image: its size, its blank 0xFF contents and layer and macro constants,
 * two-byte low-byte-first layer entries, and whole-image transfers block by block.
 * TransferFixture's responder answers each written report. A block read (command 1) gets the
 * chipByte pattern at answer offset 5, and one chosen block can go unanswered or be refused with
 * status 4. blocksSeen records each request's block byte, and DebugCapture collects the debug
 * lines the transfers print.
 */
#include "chip/config_image.h"

#include <gtest/gtest.h>

#include "chip/device_search.h"
#include "debug_capture.h"
#include "fake_platform.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
const std::uint8_t kPin[8] = {1, 2, 3, 4, 5, 6, 7, 8};

// The byte the test chip holds at image offset i.
std::uint8_t chipByte(int i) { return static_cast<std::uint8_t>(i * 7 + 3); }

TEST(ConfigImage, LayoutOfANewImage) {
  const chip::ConfigImage image = chip::blank_config_image();
  // 248 blocks of 32 bytes.
  EXPECT_EQ(image.size(), 7936u);
  for (auto b : image) ASSERT_EQ(b, 0xFF);
  // Each layer is 384 two-byte entries, so FN1 starts at 768 and FN2 at 1536.
  EXPECT_EQ(chip::FN1_LAYER_OFFSET, 384 * 2);
  EXPECT_EQ(chip::FN2_LAYER_OFFSET, 2 * 384 * 2);
  EXPECT_EQ(chip::FIRST_MACRO_BLOCK, 72);
  // Macros run from block 72 up to the last configuration block.
  EXPECT_EQ(chip::FIRST_MACRO_BLOCK + chip::MACRO_COUNT - 1, chip::CONFIG_BLOCK_COUNT - 1);
}

// A layer holds one two-byte entry per key, low byte first, from the layer's
// offset on; writing one entry leaves every other byte as it was.
TEST(ConfigImage, LayerEntriesSitAtTheirLayerLowByteFirst) {
  for (const int offset : {chip::DEFAULT_LAYER_OFFSET, chip::FN1_LAYER_OFFSET, chip::FN2_LAYER_OFFSET}) {
    SCOPED_TRACE(offset);
    chip::ConfigImage image = chip::blank_config_image();
    // The last index of the layer, which checks the top edge of each layer.
    const int idx = chip::KEYS_PER_LAYER - 1;
    chip::set_layer_entry(image, offset, idx, 0x12AB);
    const std::size_t at = static_cast<std::size_t>(offset + 2 * idx);
    EXPECT_EQ(image[at], 0xAB);
    EXPECT_EQ(image[at + 1], 0x12);
    for (std::size_t i = 0; i < image.size(); ++i) {
      if (i != at && i != at + 1) {
        ASSERT_EQ(image[i], 0xFF) << "byte " << i;
      }
    }
    EXPECT_EQ(chip::layer_entry(image, offset, idx), 0x12AB);
    // An unwritten entry reads 0xFFFF from the blank bytes.
    EXPECT_EQ(chip::layer_entry(image, offset, 0), 0xFFFF);
  }
}

// A chip over the fake platform that answers block reads and writes; a block
// may be left unanswered or refused.
struct TransferFixture : ::testing::Test {
  test::ScopedFakePlatform fake;
  test::DebugCapture debug;
  chip::HidInterfaceList list;
  int silentBlock = -1;
  int refusedBlock = -1;
  std::vector<int> blocksSeen;

  void SetUp() override {
    for (int i = 0; i < 6; ++i)
      fake->add("if" + std::to_string(i), 0x1209, 0x0001, i == 0 ? "ConfigInterface" : "Other");
    fake->responder = [this](const Bytes& r) -> std::optional<Bytes> {
      // The block number is the request's param byte.
      const int block = r[2];
      blocksSeen.push_back(block);
      if (block == silentBlock) return std::nullopt;
      Bytes answer(65, 0);
      // Answer byte 2 is the status: 4 marks the refused block.
      answer[2] = block == refusedBlock ? 4 : 0;
      if (r[1] == 1 && block != refusedBlock)
        for (int i = 0; i < 32; ++i) answer[5 + i] = chipByte(block * 32 + i);
      return answer;
    };
    ASSERT_EQ(chip::solva_open_devices(list), 1);
  }
  void TearDown() override { chip::close_interfaces(list); }
};

TEST_F(TransferFixture, ReadOfAllBlocks) {
  chip::ConfigImage image = chip::blank_config_image();
  std::uint8_t status = 0xEE;
  EXPECT_EQ(chip::solva_read_memory(list, kPin, image.data(), status), 65);
  EXPECT_EQ(status, 0);
  for (int i = 0; i < chip::CONFIG_IMAGE_SIZE; ++i) ASSERT_EQ(image[i], chipByte(i)) << i;
  // One request per block, 248 in all.
  EXPECT_EQ(blocksSeen.size(), 248u);
  EXPECT_TRUE(debug.lines.empty());
}

TEST_F(TransferFixture, ReadStopsAtABlockWithoutAnswer) {
  silentBlock = 100;
  chip::ConfigImage image = chip::blank_config_image();
  std::uint8_t status = 0xEE;
  // A block with no answer makes the read return -1 with status 0.
  EXPECT_EQ(chip::solva_read_memory(list, kPin, image.data(), status), -1);
  EXPECT_EQ(status, 0);
  for (int i = 0; i < 100 * 32; ++i) ASSERT_EQ(image[i], chipByte(i));
  // The unanswered block's row is zeroed, and rows after it keep the blank 0xFF.
  for (int i = 100 * 32; i < 101 * 32; ++i) ASSERT_EQ(image[i], 0x00) << "the row is cleared";
  for (int i = 101 * 32; i < 7936; ++i) ASSERT_EQ(image[i], 0xFF) << "later rows unchanged";
  EXPECT_EQ(blocksSeen.back(), 100);
}

TEST_F(TransferFixture, ReadStopsAtARefusedBlockAndReportsIt) {
  refusedBlock = 5;
  chip::ConfigImage image = chip::blank_config_image();
  std::uint8_t status = 0;
  // A refused block still returns 65, with its status, and ends the read.
  EXPECT_EQ(chip::solva_read_memory(list, kPin, image.data(), status), 65);
  EXPECT_EQ(status, 4);
  EXPECT_EQ(blocksSeen.back(), 5) << "no block after the refused one";
  ASSERT_EQ(debug.lines.size(), 2u);
  EXPECT_EQ(debug.lines[0], "Block num: 5\r\n");
  // The status is printed as two hex digits.
  EXPECT_EQ(debug.lines[1], "solva_read_block() error: 04\r\n");
  for (int i = 0; i < 5 * 32; ++i) ASSERT_EQ(image[i], chipByte(i));
  // The refusal's answer has zero data bytes, and they are copied into the row.
  for (int i = 5 * 32; i < 6 * 32; ++i) ASSERT_EQ(image[i], 0x00) << "the refusal's data";
  for (int i = 6 * 32; i < 7936; ++i) ASSERT_EQ(image[i], 0xFF);
}

TEST_F(TransferFixture, WriteSendsEveryBlockInOrder) {
  // The image is filled with the chip pattern so every block's payload differs.
  chip::ConfigImage image;
  for (int i = 0; i < 7936; ++i) image[i] = chipByte(i);
  std::uint8_t status = 0xEE;
  EXPECT_EQ(chip::mirl_write_memory(list, kPin, image.data(), status), 65);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(fake->written.size(), 248u);
  for (int block = 0; block < 248; ++block) {
    const Bytes& r = fake->written[block].bytes;
    ASSERT_EQ(r[1], 2);
    ASSERT_EQ(r[2], block);
    ASSERT_TRUE(std::equal(kPin, kPin + 8, r.begin() + 5));
    // Each block's 32 image bytes travel at request offset 13.
    ASSERT_TRUE(std::equal(image.begin() + block * 32, image.begin() + block * 32 + 32, r.begin() + 13));
  }
}

TEST_F(TransferFixture, WriteWhoseFirstBlockGetsNoAnswer) {
  silentBlock = 0;
  const chip::ConfigImage image = chip::blank_config_image();
  std::uint8_t status = 0xEE;
  EXPECT_EQ(chip::mirl_write_memory(list, kPin, image.data(), status), -1);
  EXPECT_EQ(status, 0);
  // The write stops after the first request.
  EXPECT_EQ(fake->written.size(), 1u);
  // The read's own failure line, then the transfer's.
  ASSERT_EQ(debug.lines.size(), 2u);
  // rfind at position 0 tests for the prefix only, since the error text varies.
  EXPECT_EQ(debug.lines[0].rfind("crv_read failed with error ", 0), 0u);
  EXPECT_EQ(debug.lines[1], "mirl_write_memory: Write Error\r\n");
}

TEST_F(TransferFixture, WriteStopsAtARefusedBlock) {
  refusedBlock = 3;
  const chip::ConfigImage image = chip::blank_config_image();
  std::uint8_t status = 0;
  EXPECT_EQ(chip::mirl_write_memory(list, kPin, image.data(), status), 65);
  EXPECT_EQ(status, 4);
  // Blocks 0 to 3 are written; no block follows the refused one, and unlike the read, no debug
  // line is printed.
  EXPECT_EQ(fake->written.size(), 4u);
  EXPECT_TRUE(debug.lines.empty());
}

}  // namespace
