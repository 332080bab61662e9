// The faults a chip can be set to show.
#include <gtest/gtest.h>

#include "sim_fixture.h"

namespace chipsim_test {
namespace {

using Kind = chipsim::Fault::Kind;
using Trigger = chipsim::Fault::Trigger;

// Appends a fault to chip 0. `number` is the report count, command or block it matches, depending
// on `trigger`; `status` is the status byte a Kind::Status fault answers.
struct FaultTest : SimTest {
  void add(Kind kind, Trigger trigger, std::uint32_t number, std::uint8_t status = 0) {
    chip().faults.push_back({kind, status, trigger, number});
  }
};

// Trigger::Report 2 matches the second report, counting from 1. That write of block 0 is recorded
// but neither answered nor carried out, and the third report is served normally.
TEST_F(FaultTest, NoAnswerAtTheNthReportOnly) {
  add(Kind::NoAnswer, Trigger::Report, 2);
  EXPECT_TRUE(send(request(0)));
  EXPECT_FALSE(send(request(2, 0, kErasedPin, bytesFrom(0, 32))));
  EXPECT_TRUE(send(request(0)));
  EXPECT_EQ(chip().reportsReceived, 3u);
  // Recorded but not carried out.
  EXPECT_EQ(sim.received().size(), 3u);
  EXPECT_EQ(chip().image[0], 0xFF);
}

// reportsReceived carries on from the stored 10, so the next report is number 11 and hits the
// fault.
TEST_F(FaultTest, ReportCountCarriesOverFromTheState) {
  chip().reportsReceived = 10;
  add(Kind::NoAnswer, Trigger::Report, 11);
  EXPECT_FALSE(send(request(0)));
}

// NoWrite makes the write call itself fail: the erase is neither recorded nor carried out, and the
// next command is handled normally.
TEST_F(FaultTest, NoWriteIsRefusedAndNotRecorded) {
  add(Kind::NoWrite, Trigger::Command, 3);
  EXPECT_FALSE(sim.write(0, kConfigRecord, request(3).data()));
  EXPECT_FALSE(take());
  EXPECT_TRUE(sim.received().empty());
  EXPECT_EQ(chip().eraseCounter, 0);
  EXPECT_EQ(status(request(0)), 0);
}

// A Block trigger matches only commands whose param is a block number, here the read (1) and write
// (2) of block 7. Command 11 with param 7 only switches the matrix, which never answers, hence -1.
TEST_F(FaultTest, StatusAtABlockHitsReadsAndWritesOfThatBlock) {
  add(Kind::Status, Trigger::Block, 7, 3);
  EXPECT_EQ(status(request(2, 7, kErasedPin, bytesFrom(0, 32))), 3);
  EXPECT_EQ(chip().image[7 * 32], 0xFF);
  EXPECT_EQ(status(request(1, 7)), 3);
  EXPECT_EQ(status(request(2, 8, kErasedPin, bytesFrom(0, 32))), 0);
  // Param 7 of another command is no block number.
  EXPECT_EQ(status(request(11, 7)), -1);
  EXPECT_EQ(status(request(0, 7)), 0);
}

// A status fault answers zeros in every byte except status byte 2.
TEST_F(FaultTest, StatusAnswerCarriesNoData) {
  add(Kind::Status, Trigger::Command, 0, 2);
  const auto answer = send(request(0));
  ASSERT_TRUE(answer);
  Report expected{};
  expected[2] = 2;
  EXPECT_EQ(*answer, expected);
}

// Faults are checked in the order they were added: the read of block 5 hits the command-1 status
// fault first, while the write of block 5 matches only the block fault.
TEST_F(FaultTest, FirstMatchingFaultWins) {
  add(Kind::Status, Trigger::Command, 1, 3);
  add(Kind::NoAnswer, Trigger::Block, 5);
  EXPECT_EQ(status(request(1, 5)), 3);
  EXPECT_EQ(status(request(2, 5, kErasedPin, bytesFrom(0, 32))), -1);
}

// A write to record 0 instead of the configuration record is neither refused nor counted.
TEST_F(FaultTest, FaultsApplyToTheConfigurationInterfaceOnly) {
  add(Kind::NoWrite, Trigger::Command, 0);
  EXPECT_TRUE(sim.write(0, 0, request(0).data()));
  EXPECT_EQ(chip().reportsReceived, 0u);
}

}  // namespace
}  // namespace chipsim_test
