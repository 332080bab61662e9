// The chip's answer to each configuration command on an unsecured chip.
#include <gtest/gtest.h>

#include <algorithm>

#include "sim_fixture.h"

namespace chipsim_test {
namespace {

// True when all `count` bytes from `data` equal `value`; a count of 0 gives true.
bool allBytes(const std::uint8_t* data, std::size_t count, std::uint8_t value) {
  return std::all_of(data, data + count, [value](std::uint8_t b) { return b == value; });
}

// A fresh Simulation's chip 0 has all 7936 image bytes (248 blocks of 32) at 0xFF, the erased PIN,
// debounce 0xFF, version 0x1026, and is not secured.
TEST_F(SimTest, NewChipIsErased) {
  EXPECT_TRUE(allBytes(chip().image.data(), 7936, 0xFF));
  EXPECT_EQ(chip().pin, kErasedPin);
  EXPECT_EQ(chip().debounce, 0xFF);
  EXPECT_EQ(chip().versionNumber, 0x1026);
  EXPECT_FALSE(chip().secured());
}

// Command 0 answers the information block: custom data at bytes 5..20, the unsecured lock state FF
// FF at 21..22, the erase counter little-endian at 23..24 and the serial little-endian at 25..28.
TEST_F(SimTest, InformationBlockLayout) {
  chip().customData = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  chip().eraseCounter = 261;
  chip().serial = 0x04030201;
  const auto answer = send(request(0));
  ASSERT_TRUE(answer);
  Report expected{};
  expected[1] = 0;
  for (int i = 0; i < 16; ++i) expected[5 + i] = static_cast<std::uint8_t>(i + 1);
  expected[21] = 0xFF;
  expected[22] = 0xFF;
  expected[23] = 0x05;  // 261 = 0x0105, little-endian
  expected[24] = 0x01;
  // Serial 0x04030201 gives bytes 01 02 03 04, low byte first.
  expected[25] = 0x01;
  expected[26] = 0x02;
  expected[27] = 0x03;
  expected[28] = 0x04;
  EXPECT_EQ(*answer, expected);
}

// Blocks 0, 100 and 247 cover both ends of the range. Command 2 writes 32 payload bytes at image
// offset 32 * block, and command 1 answers them at bytes 5..36 with the remaining 28 bytes zero
// (37 + 28 = 65).
TEST_F(SimTest, BlockWriteThenReadAtBothEnds) {
  for (std::uint8_t block : {std::uint8_t{0}, std::uint8_t{100}, std::uint8_t{247}}) {
    const auto data = bytesFrom(block, 32);
    EXPECT_EQ(status(request(2, block, kErasedPin, data)), 0);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), chip().image.begin() + 32 * block));
    const auto answer = send(request(1, block, kErasedPin));
    ASSERT_TRUE(answer);
    EXPECT_EQ((*answer)[2], 0);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), answer->begin() + 5)) << int{block};
    EXPECT_TRUE(allBytes(answer->data() + 37, 28, 0));
  }
  // Neighbouring blocks stay erased.
  EXPECT_TRUE(allBytes(chip().image.data() + 32, 32, 0xFF));
  // Block 246 lies just below the written block 247 and must still be erased.
  EXPECT_TRUE(allBytes(chip().image.data() + 246 * 32, 32, 0xFF));
}

// Blocks 248 and 255 lie past the 248-block image; both the read and the write answer status 1,
// and the image stays fully erased.
TEST_F(SimTest, BlockNumbersPast247AreInvalid) {
  for (int block : {248, 255}) {
    for (std::uint8_t command : {std::uint8_t{1}, std::uint8_t{2}}) {
      EXPECT_EQ(status(request(command, static_cast<std::uint8_t>(block), kErasedPin, bytesFrom(0, 32))), 1)
          << "command " << int{command} << " block " << block;
    }
  }
  EXPECT_TRUE(allBytes(chip().image.data(), 7936, 0xFF));
}

// One write/read command pair, and how many of the 52 payload bytes the chip keeps.
struct WriteRead {
  const char* name;
  std::uint8_t write;
  std::uint8_t read;
  std::size_t size;  // bytes the chip keeps
};

// Lets gtest print a case by its fields instead of as raw bytes.
void PrintTo(const WriteRead& c, std::ostream* os) {
  *os << c.name << ": write command " << int{c.write} << ", read command " << int{c.read} << ", " << c.size
      << " bytes kept";
}

class WriteReadPairs : public SimTest, public ::testing::WithParamInterface<WriteRead> {};

// 52 payload bytes sent from request offset 13 fill the request up to byte 64. The read answers
// the first `size` of them from offset 5 and zeros after; Options keeps 25, so bytes 30..64 are
// zero.
TEST_P(WriteReadPairs, WrittenBytesAreAnsweredFromOffset5) {
  const WriteRead& c = GetParam();
  const auto payload = bytesFrom(0x40, 52);
  EXPECT_EQ(status(request(c.write, 0, kErasedPin, payload)), 0);
  const auto answer = send(request(c.read, 0, kErasedPin));
  ASSERT_TRUE(answer);
  EXPECT_EQ((*answer)[2], 0);
  EXPECT_TRUE(std::equal(payload.begin(), payload.begin() + c.size, answer->begin() + 5));
  EXPECT_TRUE(allBytes(answer->data() + 5 + c.size, 60 - c.size, 0));
}

// The name generator makes each instance appear as Options, Mouse or Debounce.
INSTANTIATE_TEST_SUITE_P(Commands, WriteReadPairs,
                         ::testing::Values(WriteRead{"Options", 8, 7, 25}, WriteRead{"Mouse", 10, 9, 16},
                                           WriteRead{"Debounce", 13, 12, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Command 5 stores 16 bytes of custom data, which then appear at bytes 5..20 of the information
// block.
TEST_F(SimTest, CustomDataIsAnsweredInTheInformationBlock) {
  const auto data = bytesFrom(0xC0, 16);
  EXPECT_EQ(status(request(5, 0, kErasedPin, data)), 0);
  const auto answer = send(request(0));
  ASSERT_TRUE(answer);
  EXPECT_TRUE(std::equal(data.begin(), data.end(), answer->begin() + 5));
}

// Command 4 takes its 8 payload bytes as the new PIN; the request's own PIN field holds the erased
// PIN.
TEST_F(SimTest, SetPinTakesThePayload) {
  const auto newPin = bytesFrom(0x11, 8);
  EXPECT_EQ(status(request(4, 0, kErasedPin, newPin)), 0);
  EXPECT_TRUE(std::equal(newPin.begin(), newPin.end(), chip().pin.begin()));
}

// After command 6, only the lock-state bytes at 21..22 are checked: they must no longer both be
// 0xFF, whatever value they take.
TEST_F(SimTest, LockSecures) {
  EXPECT_EQ(status(request(6, 0, kErasedPin)), 0);
  EXPECT_TRUE(chip().secured());
  const auto answer = send(request(0));
  ASSERT_TRUE(answer);
  EXPECT_FALSE((*answer)[21] == 0xFF && (*answer)[22] == 0xFF);
}

// Every region is first set away from its erased value, so the test can see command 3 reset each
// one to 0xFF, reset the PIN and add one to the erase counter.
TEST_F(SimTest, EraseClearsEverythingAndCountsUp) {
  chip().image.fill(0);
  chip().customData.fill(0);
  chip().options.fill(0);
  chip().mouse.fill(0);
  chip().debounce = 3;
  chip().pin = Pin{1, 2, 3, 4, 5, 6, 7, 8};
  chip().eraseCounter = 7;
  EXPECT_EQ(status(request(3, 0, Pin{9, 9, 9, 9, 9, 9, 9, 9})), 0);  // unsecured: any PIN
  EXPECT_TRUE(allBytes(chip().image.data(), 7936, 0xFF));
  EXPECT_TRUE(allBytes(chip().customData.data(), 16, 0xFF));
  EXPECT_TRUE(allBytes(chip().options.data(), 25, 0xFF));
  EXPECT_TRUE(allBytes(chip().mouse.data(), 16, 0xFF));
  EXPECT_EQ(chip().debounce, 0xFF);
  EXPECT_EQ(chip().pin, kErasedPin);
  EXPECT_EQ(chip().eraseCounter, 8);
}

// The PIN after an erase comes from the simulation state's defaultPin, so changing that value
// changes what the erase leaves.
TEST_F(SimTest, EraseLeavesTheDefaultPinOfTheState) {
  sim.state().defaultPin = Pin{8, 7, 6, 5, 4, 3, 2, 1};
  EXPECT_EQ(status(request(3)), 0);
  EXPECT_EQ(chip().pin, (Pin{8, 7, 6, 5, 4, 3, 2, 1}));
}

// At 0xFFFF the counter cannot go up. The erase still clears the image (image[0] back to 0xFF) but
// answers status 2 and leaves the counter at 0xFFFF.
TEST_F(SimTest, EraseCounterAtItsTopAnswersStatus2) {
  chip().eraseCounter = 0xFFFF;
  chip().image[0] = 0;
  EXPECT_EQ(status(request(3)), 2);
  EXPECT_EQ(chip().eraseCounter, 0xFFFF);
  EXPECT_EQ(chip().image[0], 0xFF);
}

// Command 11 with param 1 turns the key matrix on and gets no answer. Each take then yields one
// scripted matrix report, where key k sets bit k % 8 of byte 5 + k / 8; key 383 gives byte 52, bit
// 7.
TEST_F(SimTest, MatrixReportsOnePerReadWhileOn) {
  EXPECT_FALSE(send(request(11, 1, kErasedPin)));  // the switch is not answered
  EXPECT_TRUE(chip().matrixOn);
  chip().matrixReports = {{0, 9, 383}, {}};

  const auto first = take();
  ASSERT_TRUE(first);
  Report expected{};
  expected[5] = 0x01;   // key 0: byte 5 bit 0
  expected[6] = 0x02;   // key 9: byte 6 bit 1
  expected[52] = 0x80;  // key 383: byte 52 bit 7
  EXPECT_EQ(*first, expected);
  const auto second = take();
  ASSERT_TRUE(second);
  // An empty key set in the script gives an all-zero report.
  EXPECT_EQ(*second, Report{});
  EXPECT_FALSE(take());  // the script is used up
  EXPECT_TRUE(chip().matrixReports.empty());
}

// Param 0 stops the matrix; both scripted reports stay queued and none is taken.
TEST_F(SimTest, MatrixOffStopsTheReports) {
  chip().matrixReports = {{1}, {2}};
  ASSERT_TRUE(sim.write(0, kConfigRecord, request(11, 1).data()));
  EXPECT_FALSE(send(request(11, 0)));
  EXPECT_FALSE(chip().matrixOn);
  EXPECT_FALSE(take());
  EXPECT_EQ(chip().matrixReports.size(), 2u);
}

// The answer to command 12 is taken before the pending matrix report, even though the matrix was
// turned on first; key 1 shows as bit 1 of byte 5.
TEST_F(SimTest, AnswersComeBeforeMatrixReports) {
  chip().matrixReports = {{1}};
  ASSERT_TRUE(sim.write(0, kConfigRecord, request(11, 1).data()));
  ASSERT_TRUE(sim.write(0, kConfigRecord, request(12).data()));
  const auto answer = take();
  ASSERT_TRUE(answer);
  EXPECT_EQ((*answer)[1], 12);
  const auto matrix = take();
  ASSERT_TRUE(matrix);
  EXPECT_EQ((*matrix)[5], 0x02);
}

// Commands 14 and 0xFF are recorded in received() but get no answer.
TEST_F(SimTest, UnknownCommandsGetNoAnswer) {
  EXPECT_FALSE(send(request(14)));
  EXPECT_FALSE(send(request(0xFF)));
  EXPECT_EQ(sim.received().size(), 2u);
}

// One report goes to the configuration record and one to record 0; received() keeps both in order,
// each with its chip and record number.
TEST_F(SimTest, EveryReportIsRecordedWithChipAndRecord) {
  const Report toConfig = request(1, 5, kErasedPin);
  const Report toOther = request(3, 0, kErasedPin);
  ASSERT_TRUE(sim.write(0, kConfigRecord, toConfig.data()));
  ASSERT_TRUE(sim.write(0, 0, toOther.data()));
  ASSERT_EQ(sim.received().size(), 2u);
  EXPECT_EQ(sim.received()[0], (chipsim::ReceivedReport{0, kConfigRecord, toConfig}));
  EXPECT_EQ(sim.received()[1], (chipsim::ReceivedReport{0, 0, toOther}));
  // The other record neither answers nor carries the erase out.
  EXPECT_TRUE(take());
  EXPECT_FALSE(take());
  Report none{};
  EXPECT_FALSE(sim.takeInput(0, 0, none));
  EXPECT_EQ(chip().eraseCounter, 0);
}

// With the configuration interface removed, no record of chip 0 answers, even though each of
// records 0..5 accepts the write.
TEST_F(SimTest, NoConfigInterfaceAnswersNothing) {
  chip().configInterface.reset();
  for (std::size_t record = 0; record < 6; ++record) {
    ASSERT_TRUE(sim.write(0, record, request(0).data()));
    Report answer{};
    EXPECT_FALSE(sim.takeInput(0, record, answer));
  }
}

}  // namespace
}  // namespace chipsim_test

namespace {

// A chip appended to the state after the Simulation was built is reachable at index 1; its
// configInterface gives the record to write to and read from.
TEST(SimulationChips, AChipAddedLaterAnswersToo) {
  chipsim::Simulation sim;
  sim.state().chips.push_back(chipsim::numberedChip(1));
  chipsim::Report info{};  // CMD_GET_INFO: all zero
  ASSERT_TRUE(sim.write(1, *sim.chip(1).configInterface, info.data()));
  chipsim::Report answer{};
  ASSERT_TRUE(sim.takeInput(1, *sim.chip(1).configInterface, answer));
  EXPECT_EQ(answer[25], 2) << "serial number 2, low byte first";
}

}  // namespace
