// A secured chip: which commands it refuses, and the erase that unlocks it.
#include <gtest/gtest.h>

#include "sim_fixture.h"
#include "tests/support/case_name.h"

namespace chipsim_test {
namespace {

// A PIN different from the erased one, so a command that succeeds only with it shows that the
// chip's own PIN is being checked.
const Pin kOwnPin{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};

// Fills every memory region with its own byte value and sets lock state 00 00, which secures the
// chip.
struct SecuredChip : SimTest {
  void SetUp() override {
    chip().pin = kOwnPin;
    chip().lockState = {0x00, 0x00};
    chip().image.fill(0x11);
    chip().customData.fill(0x22);
    chip().options.fill(0x33);
    chip().mouse.fill(0x44);
    chip().debounce = 5;
    chip().eraseCounter = 3;
  }
  // Compares the chip with a copy whose SetUp fields are set back to their SetUp values. Because
  // the copy starts from the chip itself, only those fields are actually checked.
  bool memoryUnchanged() {
    chipsim::Chip expected = chip();
    expected.image.fill(0x11);
    expected.customData.fill(0x22);
    expected.options.fill(0x33);
    expected.mouse.fill(0x44);
    expected.debounce = 5;
    expected.pin = kOwnPin;
    expected.lockState = {0x00, 0x00};
    expected.eraseCounter = 3;
    return chip() == expected;
  }
};

class RefusedCommands : public SecuredChip, public ::testing::WithParamInterface<int> {};

// Each refused command answers status 4 with bytes 5..64 all zero, even though the request carries
// the chip's own PIN.
TEST_P(RefusedCommands, AnswerChipSecuredAndChangeNothing) {
  const auto answer = send(request(static_cast<std::uint8_t>(GetParam()), 3, kOwnPin, bytesFrom(0, 52)));
  ASSERT_TRUE(answer);
  EXPECT_EQ((*answer)[2], 4);
  for (std::size_t i = 5; i < 65; ++i) EXPECT_EQ((*answer)[i], 0) << i;
  EXPECT_TRUE(memoryUnchanged());
}

// Reads 1, 7, 9, 12 and writes 2, 5, 8, 10, also with the chip's own PIN.
INSTANTIATE_TEST_SUITE_P(ReadsAndWrites, RefusedCommands, ::testing::Values(1, 7, 9, 12, 2, 5, 8, 10),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return testsupport::CaseName(info.index, "Command", static_cast<unsigned>(info.param), 2);
                         });

// The information command still answers on a secured chip, with custom data 0x22 at byte 5 and the
// lock-state bytes 00 00 at 21..22.
TEST_F(SecuredChip, InformationStillAnswers) {
  const auto answer = send(request(0));
  ASSERT_TRUE(answer);
  EXPECT_EQ((*answer)[2], 0);
  EXPECT_EQ((*answer)[5], 0x22);
  EXPECT_EQ((*answer)[21], 0x00);
  EXPECT_EQ((*answer)[22], 0x00);
}

// Debounce (command 13) is still written on a secured chip, even with the erased PIN.
TEST_F(SecuredChip, DebounceWriteIsTaken) {
  EXPECT_EQ(status(request(13, 0, kErasedPin, {9})), 0);
  EXPECT_EQ(chip().debounce, 9);
}

// Erasing a secured chip needs its own PIN; with the erased PIN the erase answers status 4 and
// nothing changes.
TEST_F(SecuredChip, EraseWithAnotherPinIsRefused) {
  EXPECT_EQ(status(request(3, 0, kErasedPin)), 4);
  EXPECT_TRUE(memoryUnchanged());
}

// With its own PIN the erase clears memory, resets the PIN, moves the counter from 3 to 4 and
// unsecures the chip.
TEST_F(SecuredChip, EraseWithItsOwnPinUnlocks) {
  EXPECT_EQ(status(request(3, 0, kOwnPin)), 0);
  EXPECT_FALSE(chip().secured());
  EXPECT_EQ(chip().pin, kErasedPin);
  EXPECT_EQ(chip().eraseCounter, 4);
  EXPECT_EQ(chip().image[0], 0xFF);
  // Reads work again.
  EXPECT_EQ(status(request(1, 0, kErasedPin)), 0);
}

// Only lock state FF FF leaves the chip unsecured; FF 00 still refuses the read.
TEST_F(SecuredChip, AnyLockStateOtherThanFFFFSecures) {
  chip().lockState = {0xFF, 0x00};
  EXPECT_EQ(status(request(1, 0, kOwnPin)), 4);
  chip().lockState = {0xFF, 0xFF};
  EXPECT_EQ(status(request(1, 0, kOwnPin)), 0);
}

}  // namespace
}  // namespace chipsim_test
