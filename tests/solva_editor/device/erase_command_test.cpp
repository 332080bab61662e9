// "Erase device": the question, the erase with the "PIN:" field's PIN, and one
// box by the outcome.
#include <gtest/gtest.h>

#include "solva_editor/device/erase_command.h"
#include "tests/solva_editor/device/device_command_fixture.h"

namespace {

using namespace devtest;

const QString kQuestion =
    "Do you really want to empty the chip?\nAll data will be lost and the PIN will be set to the "
    "default value.";

// The field's text "ABCDE" is packed two hex digits to a byte, an odd last digit alone as the low
// half, and right-aligned in eight bytes: AB CD 0E after five zeros. It differs from the chip's
// stored PIN, yet the request carries it unchanged.
TEST_F(DeviceCommandTest, EraseSendsThePinFieldsPinAfterTheQuestion) {
  Chip().pin = {0, 0, 0, 0, 0, 0x0A, 0xBC, 0xDE};
  Chip().image.fill(0x11);
  prompt.boxAnswers = {IDOK};
  RunEraseDevice(nullptr, "ABCDE");
  EXPECT_EQ(Received(), (std::vector<Report>{Request(3, 0, {0, 0, 0, 0, 0, 0xAB, 0xCD, 0x0E})}));
  ASSERT_EQ(prompt.boxes.size(), 2u);
  EXPECT_EQ(prompt.boxes[0].text, kQuestion);
  EXPECT_EQ(prompt.boxes[0].caption, "Erase");
  EXPECT_EQ(prompt.boxes[0].type, MB_OKCANCEL);
  EXPECT_EQ(prompt.boxes[1].text, "The memory of the chip was successfully erased.");
  EXPECT_EQ(prompt.boxes[1].caption, "Success");
  EXPECT_EQ(prompt.boxes[1].type, MB_OK | MB_ICONINFORMATION);
}

TEST_F(DeviceCommandTest, EraseOutcomes) {
  struct Case {
    chipsim::Fault::Kind kind;
    std::uint8_t status;
    QString text;
    UINT icon;
  };
  // Each fault meets command 3, the erase. No answer and a failed write share one text; status 4
  // alone gets the information icon; an unknown status is shown in decimal and hex, 0xC8 as 200
  // (0xC8).
  const std::vector<Case> cases = {
      {chipsim::Fault::Kind::NoAnswer, 0, "Error during read/write operation.", MB_ICONERROR},
      {chipsim::Fault::Kind::NoWrite, 0, "Error during read/write operation.", MB_ICONERROR},
      {chipsim::Fault::Kind::Status, 2, "Erase failed. The counter could not be written.", MB_ICONERROR},
      {chipsim::Fault::Kind::Status, 3, "Erase failed. The chip could not be written.", MB_ICONERROR},
      {chipsim::Fault::Kind::Status, 1, "An attempt was made to read/write from an invalid block.", MB_ICONERROR},
      {chipsim::Fault::Kind::Status, 4, "The chip is secured and cannot be read or written.", MB_ICONINFORMATION},
      {chipsim::Fault::Kind::Status, 0xC8, "The chip answered with the unknown status 200 (0xC8).", MB_ICONERROR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    chipsim::State state = chipsim::defaultState();
    state.chips[0].faults.push_back({c.kind, c.status, chipsim::Fault::Trigger::Command, 3});
    sim->reset(state);
    prompt.boxes.clear();
    // The question is answered OK each round, so box 1 is always the outcome.
    prompt.boxAnswers = {IDOK};
    RunEraseDevice(nullptr, "");
    ASSERT_EQ(prompt.boxes.size(), 2u);
    EXPECT_EQ(prompt.boxes[1].text, c.text);
    EXPECT_EQ(prompt.boxes[1].caption, "Error");
    EXPECT_EQ(prompt.boxes[1].type, MB_OK | c.icon);
  }
}

TEST_F(DeviceCommandTest, EraseWithoutChipOrAnswerOkOrGoodPinSendsNothing) {
  prompt.boxAnswers = {IDCANCEL};
  RunEraseDevice(nullptr, "");
  EXPECT_EQ(prompt.boxes.size(), 1u);

  prompt.boxes.clear();
  // A PIN that is not hex is refused in a box naming the "PIN:" field before any question, since
  // this run shows that box alone.
  RunEraseDevice(nullptr, "XYZ");
  ASSERT_EQ(prompt.boxes.size(), 1u);
  EXPECT_TRUE(prompt.boxes[0].text.contains("\"PIN:\""));

  // With no chip the error box alone shows: the chip is looked for before the question is asked.
  sim->reset(chipsim::State{});
  prompt.boxes.clear();
  RunEraseDevice(nullptr, "");
  EXPECT_EQ(
      Boxes(),
      (std::vector<std::pair<QString, QString>>{{"No USB devices found. Please check your connection.", "Error"}}));
  // None of the three runs sent the chip a report.
  EXPECT_TRUE(Received().empty());
}

}  // namespace
