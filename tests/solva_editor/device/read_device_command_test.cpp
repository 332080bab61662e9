// "Read device data": the reads in order with the "PIN:" field's PIN, the
// scratch result handed over only when every step succeeded, and the boxes.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "solva_editor/device/read_device_command.h"
#include "tests/solva_editor/device/device_command_fixture.h"

namespace {

using namespace devtest;

// The one box a successful read shows, with the caption "Success"; no other box may appear with
// it.
const QString kSuccess = "The operation was performed successfully.";
// Every failure without a chip status shows this text, both for a chip that does not answer and
// for an interface that cannot be opened for reading and writing.
const QString kTransferError = "Error during read/write operation.";

struct ReadDeviceTest : DeviceCommandTest {
  // Holds what the command handed to its callback; it stays empty when any step failed, which the
  // failing tests check.
  std::optional<DeviceReadResult> applied;

  // Clears the result and the recorded boxes first, so a test that runs the command twice sees
  // only the second run. The default PIN "0102" reaches the chip right-aligned over zeros as {0,
  // 0, 0, 0, 0, 0, 0x01, 0x02}.
  bool Run(const QString& pin = "0102") {
    applied.reset();
    prompt.boxes.clear();
    return RunReadDeviceData(nullptr, pin, [this](const DeviceReadResult& r) { applied = r; });
  }
  void SetUp() override {
    DeviceCommandTest::SetUp();
    chipsim::Chip& c = Chip();
    // Each piece of chip data gets its own byte pattern, so a piece copied into the wrong field of
    // the result fails its comparison.
    for (std::size_t i = 0; i < c.image.size(); ++i) c.image[i] = static_cast<std::uint8_t>(i % 253);
    for (std::size_t i = 0; i < 25; ++i) c.options[i] = static_cast<std::uint8_t>(0x30 + i);
    for (std::size_t i = 0; i < 16; ++i) c.mouse[i] = static_cast<std::uint8_t>(0x60 + i);
    for (std::size_t i = 0; i < 16; ++i) c.customData[i] = static_cast<std::uint8_t>(0xA0 + i);
    // A stored value other than the fallback index 2, so the test can tell a read value from the
    // fallback.
    c.debounce = 4;
  }
};

TEST_F(ReadDeviceTest, ReadsEveryPieceAndHandsItOver) {
  ASSERT_TRUE(Run());
  ASSERT_TRUE(applied);
  EXPECT_TRUE(std::equal(applied->image.begin(), applied->image.end(), Chip().image.begin()));
  // The chip's bytes start at index 5 of each answer array in the result, for options, mouse and
  // the information answer alike.
  for (int i = 0; i < 25; ++i) EXPECT_EQ(applied->options[5 + i], 0x30 + i);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(applied->mouse[5 + i], 0x60 + i);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(applied->info[5 + i], 0xA0 + i);
  EXPECT_EQ(applied->debounceIndex, 4);
  EXPECT_EQ(Boxes(), (std::vector<std::pair<QString, QString>>{{kSuccess, "Success"}}));

  const Bytes pin{0, 0, 0, 0, 0, 0, 0x01, 0x02};
  std::vector<Report> expected;
  // One read per block, with the block number in the second field and the PIN in every report
  // except command 0, which is sent with no data.
  for (int block = 0; block < 248; ++block) expected.push_back(Request(1, static_cast<std::uint8_t>(block), pin));
  expected.push_back(Request(7, 0, pin));
  expected.push_back(Request(9, 0, pin));
  expected.push_back(Request(0, 0, {}));
  expected.push_back(Request(12, 0, pin));
  EXPECT_EQ(Received(), expected);
}

TEST_F(ReadDeviceTest, DebounceIndexOfOlderFirmwareAndOfNoValueIsThreeMilliseconds) {
  Chip().versionNumber = 0x1025;
  ASSERT_TRUE(Run());
  EXPECT_EQ(applied->debounceIndex, 2);
  // With firmware 0x1025 the run ends on command 0, so no debounce request is sent and the index
  // falls back to 2.
  EXPECT_EQ(Commands().back(), 0);  // no debounce request

  // Restores the default chip so the changed firmware version does not carry over into the second
  // half.
  sim->reset(chipsim::defaultState());
  // The chip does answer the debounce request here, but with 0xFF, and the result still gets index
  // 2.
  Chip().debounce = 0xFF;
  ASSERT_TRUE(Run());
  EXPECT_EQ(applied->debounceIndex, 2);
  EXPECT_EQ(Commands().back(), 12);
}

TEST_F(ReadDeviceTest, ChipCountMustBeOne) {
  AddChip();
  EXPECT_FALSE(Run());
  EXPECT_EQ(Boxes(), (std::vector<std::pair<QString, QString>>{
                         {"Too many Solvane connected. Please connect only one device.", "Error"}}));
  // An empty state has no chip at all, which gives the other error box.
  sim->reset(chipsim::State{});
  EXPECT_FALSE(Run());
  EXPECT_EQ(
      Boxes(),
      (std::vector<std::pair<QString, QString>>{{"No USB devices found. Please check your connection.", "Error"}}));
  EXPECT_FALSE(applied);
}

// Any failing step shows its box and leaves the editor as it was.
TEST_F(ReadDeviceTest, AFailingStepChangesNothing) {
  struct Case {
    chipsim::Fault fault;
    QString text;
  };
  using K = chipsim::Fault::Kind;
  using T = chipsim::Fault::Trigger;
  const std::vector<Case> cases = {
      {{K::NoAnswer, 0, T::Block, 17}, kTransferError},
      {{K::Status, 4, T::Block, 0}, "The chip is secured and cannot be read or written."},
      {{K::NoAnswer, 0, T::Command, 7}, kTransferError},
      {{K::Status, 1, T::Command, 9}, "An attempt was made to read/write from an invalid block."},
      {{K::Status, 7, T::Command, 0}, "The chip answered with the unknown status 7 (0x07)."},
      {{K::NoAnswer, 0, T::Command, 0}, kTransferError},
      {{K::Status, 3, T::Command, 12}, "An error occurred while writing the data."},
      {{K::NoAnswer, 0, T::Command, 12}, kTransferError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    // Each case starts from the current chip with the fault list replaced and the received reports
    // cleared, so the previous case's fault cannot fire again.
    chipsim::State state = sim->state();
    state.received.clear();
    state.chips[0].faults = {c.fault};
    sim->reset(state);
    EXPECT_FALSE(Run());
    EXPECT_FALSE(applied);
    // Exactly one box: the error replaces the success box.
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_EQ(prompt.boxes[0].text, c.text);
    EXPECT_EQ(prompt.boxes[0].caption, "Error");
  }
}

// Without read-write access to the configuration interface the first read
// fails as a transfer; its box keeps its text and adds the reason, naming
// the node, the system's reason and the udev rule, on a line of its own.
TEST_F(ReadDeviceTest, AConfigurationInterfaceWithoutPermissionAddsItsReasonToTheBox) {
  // The chip's configuration interface index; the sim's default chip sets it.
  const std::size_t config = *Chip().configInterface;
  Chip().interfaces[config].open = chipsim::OpenMode::QueryOnly;
  EXPECT_FALSE(Run());
  EXPECT_FALSE(applied);
  ASSERT_EQ(prompt.boxes.size(), 1u);
  EXPECT_EQ(prompt.boxes[0].caption, "Error");
  // The reason is added on a second line, so the text splits into exactly two lines.
  const QStringList lines = prompt.boxes[0].text.split('\n');
  ASSERT_EQ(lines.size(), 2) << prompt.boxes[0].text.toStdString();
  EXPECT_EQ(lines[0], kTransferError);
  EXPECT_TRUE(lines[1].contains(QString::fromStdString("sim:chip0/if" + std::to_string(config))));
  EXPECT_TRUE(lines[1].contains(QString::fromLatin1(std::strerror(EACCES))));
  EXPECT_TRUE(lines[1].contains("udev rule"));
  // The refused open stops the command before any report is sent.
  EXPECT_TRUE(Received().empty());
}

// A box of a command without a connection, or of a connection whose chip
// opened, adds nothing.
TEST_F(ReadDeviceTest, ABoxWithoutAnAccessProblemKeepsItsTextAlone) {
  // The chip's answer fails at block 17, after the reads have already worked, so only the transfer
  // text is shown.
  Chip().interfaces[0].open = chipsim::OpenMode::QueryOnly;
  Chip().faults = {{chipsim::Fault::Kind::NoAnswer, 0, chipsim::Fault::Trigger::Block, 17}};
  EXPECT_FALSE(Run());
  ASSERT_EQ(prompt.boxes.size(), 1u);
  EXPECT_EQ(prompt.boxes[0].text, kTransferError);
}

}  // namespace
