// "Write data" against the simulated chip: the reports in their order with the
// PINs each step carries, the questions, every failing step, the field checks.
#include <gtest/gtest.h>

#include "solva_editor/device/write_data_command.h"
#include "tests/solva_editor/device/device_command_fixture.h"

namespace {

using namespace devtest;

// Command numbers of the write steps, in the order ExpectedRun sends them; kSetPin and kLock are
// the only steps that change which PIN later reports need.
constexpr std::uint8_t kErase = 3, kWriteBlock = 2, kCustomData = 5, kOptions = 8, kMouse = 10, kSetPin = 4,
                       kDebounce = 13, kLock = 6;
const QString kOverwrite = "All existing data on the chip will be overwritten. Do you want to continue?";
const QString kLockWarning = "WARNING: The lock option is set.\nDo you want to set the lock option yet?";
const QString kSuccess = "The operation was performed successfully.";
// Transfer failures of this command use this text, which differs from the text of the read
// command.
const QString kTransferError = "An error has occurred while writing / reading.";

struct WriteDataTest : DeviceCommandTest {
  chip::ConfigImage image{};
  WriteDataInput input;

  void SetUp() override {
    DeviceCommandTest::SetUp();
    // The cast wraps i * 7 + 3 into a byte, so neighbouring blocks hold different bytes and a
    // block sent at the wrong number fails the comparison.
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 7 + 3);
    input.image = &image;
    // "1234" becomes the erase PIN {0, 0, 0, 0, 0, 0, 0x12, 0x34}.
    input.pinText = "1234";
    // Sixteen hex digits fill all eight PIN bytes, {1, 2, 3, 4, 5, 6, 7, 8}.
    input.newPinText = "0102030405060708";
    input.customDataText = "ABCD";
    // The first byte of the options report.
    input.lockKeys = 0x21;
    for (int i = 0; i < 8; ++i) input.leds[i] = static_cast<std::uint8_t>(0x10 + i);
    for (int i = 0; i < 15; ++i) input.dimLed[i] = static_cast<std::uint8_t>(0x40 + i);
    for (int i = 0; i < 16; ++i) input.mouseBuffer[i] = static_cast<std::uint8_t>(0x80 + i);
    input.debounceIndex = 2;
  }

  // The reports of a complete run, built from the command rules.
  std::vector<Report> ExpectedRun(bool debounce, bool lock) const {
    // Only the erase carries the typed PIN; every later step carries kDefaultPin until set-PIN,
    // and the lock step alone carries the new PIN.
    std::vector<Report> out;
    out.push_back(Request(kErase, 0, {0, 0, 0, 0, 0, 0, 0x12, 0x34}));
    // Block b sends image bytes 32 * b up to 32 * b + 31, so the 248 blocks cover bytes 0 to 7935.
    for (int block = 0; block < 248; ++block)
      out.push_back(Request(kWriteBlock, static_cast<std::uint8_t>(block), kDefaultPin,
                            Bytes(image.begin() + 32 * block, image.begin() + 32 * block + 32)));
    // "ABCD" is right-aligned in the 16 bytes: 0xAB at 14, 0xCD at 15, zeros before.
    Bytes custom(16, 0);
    custom[14] = 0xAB;
    custom[15] = 0xCD;
    out.push_back(Request(kCustomData, 0, kDefaultPin, custom));
    // The lock keys, 0xFF, 8 LED bytes and 15 dim-LED bytes make 25 bytes; resizing to 52 pads the
    // rest with 0xFF.
    Bytes options{0x21, 0xFF};
    for (int i = 0; i < 8; ++i) options.push_back(static_cast<std::uint8_t>(0x10 + i));
    for (int i = 0; i < 15; ++i) options.push_back(static_cast<std::uint8_t>(0x40 + i));
    options.resize(65 - 13, 0xFF);  // offsets 38 to 64 are 0xFF
    out.push_back(Request(kOptions, 0, kDefaultPin, options));
    // The 16 mouse-buffer bytes, followed by 16 zeros.
    Bytes mouse(32, 0);
    for (int i = 0; i < 16; ++i) mouse[i] = static_cast<std::uint8_t>(0x80 + i);
    out.push_back(Request(kMouse, 0, kDefaultPin, mouse));
    const Bytes newPin{1, 2, 3, 4, 5, 6, 7, 8};
    out.push_back(Request(kSetPin, 0, kDefaultPin, newPin));
    // The debounce step sends the selected index 2 as its only data byte.
    if (debounce) out.push_back(Request(kDebounce, 0, kDefaultPin, {2}));
    if (lock) out.push_back(Request(kLock, 0, newPin));
    return out;
  }
};

TEST_F(WriteDataTest, CompleteRunSendsEveryStepWithItsPin) {
  // One OK answers the overwrite question; without a lock option no second question is asked.
  prompt.boxAnswers = {IDOK};
  RunWriteData(nullptr, input);
  EXPECT_EQ(Received(), ExpectedRun(true, false));
  ASSERT_EQ(prompt.boxes.size(), 2u);
  EXPECT_EQ(prompt.boxes[0].text, kOverwrite);
  EXPECT_EQ(prompt.boxes[0].caption, "Write");
  EXPECT_EQ(prompt.boxes[0].type, MB_OKCANCEL);
  EXPECT_EQ(prompt.boxes[1].text, kSuccess);
  EXPECT_EQ(prompt.boxes[1].caption, "Success");
  EXPECT_EQ(prompt.boxes[1].type, MB_OK | MB_ICONINFORMATION);
  // After the run the chip holds the sent debounce index and the new PIN.
  EXPECT_EQ(Chip().debounce, 2);
  EXPECT_EQ(Chip().pin, (chipsim::Pin{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(WriteDataTest, OlderFirmwareGetsNoDebounce) {
  // Firmware 0x1025 gets no debounce report; the run still ends with the success box.
  Chip().versionNumber = 0x1025;
  prompt.boxAnswers = {IDOK};
  RunWriteData(nullptr, input);
  EXPECT_EQ(Received(), ExpectedRun(false, false));
  EXPECT_EQ(prompt.boxes.back().text, kSuccess);
}

TEST_F(WriteDataTest, LockConfirmedCarriesTheNewPinAndCancelledSendsNothing) {
  input.lockModeIndex = 1;
  // The second OK confirms the lock warning, which comes between the overwrite question and the
  // success box.
  prompt.boxAnswers = {IDOK, IDOK};
  RunWriteData(nullptr, input);
  EXPECT_EQ(Received(), ExpectedRun(true, true));
  ASSERT_EQ(prompt.boxes.size(), 3u);
  EXPECT_EQ(prompt.boxes[1].text, kLockWarning);
  EXPECT_EQ(prompt.boxes[1].caption, "Write");
  EXPECT_EQ(prompt.boxes[2].text, kSuccess);
  EXPECT_TRUE(Chip().secured());

  // Restores an unsecured chip with its default PIN before the run whose lock warning is
  // cancelled.
  sim->reset(chipsim::defaultState());
  prompt.boxes.clear();
  // Cancelling the lock warning drops only the lock step; the rest of the run is still sent and
  // succeeds.
  prompt.boxAnswers = {IDOK, IDCANCEL};
  RunWriteData(nullptr, input);
  EXPECT_EQ(Received(), ExpectedRun(true, false));
  EXPECT_EQ(prompt.boxes.back().text, kSuccess);
}

TEST_F(WriteDataTest, NoChipAndCancelSendNothing) {
  // With no chip the run shows only the error box, without asking the overwrite question.
  sim->reset(chipsim::State{});
  RunWriteData(nullptr, input);
  EXPECT_EQ(
      Boxes(),
      (std::vector<std::pair<QString, QString>>{{"No USB devices found. Please check your connection.", "Error"}}));

  sim->reset(chipsim::defaultState());
  prompt.boxes.clear();
  // Cancelling the overwrite question sends nothing and shows no further box.
  prompt.boxAnswers = {IDCANCEL};
  RunWriteData(nullptr, input);
  EXPECT_TRUE(Received().empty());
  EXPECT_EQ(prompt.boxes.size(), 1u);
}

TEST_F(WriteDataTest, ChipOnPairBIsFoundAndTwoChipsGetTheFirst) {
  Chip().productId = chipsim::kPairBProduct;
  // Resetting to the changed state makes the sim use the new product id.
  sim->reset(sim->state());
  prompt.boxAnswers = {IDOK};
  RunWriteData(nullptr, input);
  EXPECT_EQ(Received().size(), ExpectedRun(true, false).size());

  sim->reset(chipsim::defaultState());
  AddChip();
  prompt.boxes.clear();
  prompt.boxAnswers = {IDOK};
  RunWriteData(nullptr, input);
  EXPECT_EQ(prompt.boxes.back().text, kSuccess);
  // With two chips every report goes to chip 0.
  for (const auto& r : sim->received()) EXPECT_EQ(r.chip, 0u);
}

// A fault at each step ends the run with its box; nothing is sent after it.
TEST_F(WriteDataTest, AFailingStepEndsTheRunWithItsBox) {
  struct Case {
    // Continuing the count from ExpectedRun: 251 options, 252 mouse, 253 set-PIN, 254 debounce.
    std::uint32_t report;  // 1 = erase, 2..249 blocks, 250 custom data ...
    chipsim::Fault::Kind kind;
    std::uint8_t status;
    QString text;
    QString caption;
    UINT icon;
  };
  const QString invalidBlock = "An attempt was made to read/write from an invalid block.";
  const QString secured = "The chip is secured and cannot be read or written.";
  const std::vector<Case> cases = {
      {1, chipsim::Fault::Kind::NoAnswer, 0, kTransferError, "Error", MB_ICONERROR},
      {1, chipsim::Fault::Kind::NoWrite, 0, kTransferError, "Error", MB_ICONERROR},
      {1, chipsim::Fault::Kind::Status, 4, secured, "Error", MB_ICONINFORMATION},
      {2, chipsim::Fault::Kind::NoAnswer, 0, kTransferError, "Error", MB_ICONERROR},
      {100, chipsim::Fault::Kind::Status, 1, invalidBlock, "Error", MB_ICONERROR},
      {250, chipsim::Fault::Kind::Status, 3, "An error occurred while writing the data.", "Error", MB_ICONERROR},
      {251, chipsim::Fault::Kind::Status, 2, "The erase counter could not be set.", "Error", MB_ICONERROR},
      {252, chipsim::Fault::Kind::NoWrite, 0, kTransferError, "Error", MB_ICONERROR},
      {253, chipsim::Fault::Kind::NoAnswer, 0, kTransferError, "Error", MB_ICONERROR},
      {254, chipsim::Fault::Kind::Status, 7, "The chip answered with the unknown status 7 (0x07).", "Error",
       MB_ICONERROR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    // Each case starts from a fresh default chip with one fault, triggered by the count of
    // reports.
    chipsim::State state = chipsim::defaultState();
    state.chips[0].faults.push_back({c.kind, c.status, chipsim::Fault::Trigger::Report, c.report});
    sim->reset(state);
    prompt.boxes.clear();
    prompt.boxAnswers = {IDOK};
    RunWriteData(nullptr, input);
    // A refused write is not received; every other report up to the fault is.
    const std::size_t expected = c.kind == chipsim::Fault::Kind::NoWrite ? c.report - 1 : c.report;
    EXPECT_EQ(sim->received().size(), expected);
    ASSERT_EQ(prompt.boxes.size(), 2u);
    EXPECT_EQ(prompt.boxes[1].text, c.text);
    EXPECT_EQ(prompt.boxes[1].caption, c.caption);
    // The box type is MB_OK combined with the case's icon.
    EXPECT_EQ(prompt.boxes[1].type, MB_OK | c.icon);
  }
}

TEST_F(WriteDataTest, FieldsThatAreNotHexOrTooLongAreRefusedBeforeAnythingIsSent) {
  struct Case {
    QString pin, newPin, custom, field;
  };
  // The cases cover a non-hex digit, 17 digits where 16 fit, a "0x" prefix, 33 digits where 32
  // fit, and a blank.
  const std::vector<Case> cases = {
      {"12G4", "", "", "PIN:"},
      {"11223344556677889", "", "", "PIN:"},
      {"", "0x12", "", "New PIN:"},
      {"", "11223344556677889", "", "New PIN:"},
      {"", "", "00112233445566778899AABBCCDDEEFF0", "Custom data"},
      {"", "", "FF FF", "Custom data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field.toStdString());
    input.pinText = c.pin;
    input.newPinText = c.newPin;
    input.customDataText = c.custom;
    prompt.boxes.clear();
    RunWriteData(nullptr, input);
    EXPECT_TRUE(Received().empty());
    // The field check runs before any device is opened, not only before reports are sent.
    EXPECT_EQ(counting->opened(), 0);
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_EQ(prompt.boxes[0].caption, "Error");
    // The error text names the refused field in double quotes.
    EXPECT_TRUE(prompt.boxes[0].text.contains('"' + c.field + '"')) << prompt.boxes[0].text.toStdString();
  }
}

TEST_F(WriteDataTest, EmptyAndShortFieldsAreRightAlignedOverZeros) {
  // An empty PIN sends eight zero bytes with the erase.
  input.pinText = "";
  input.newPinText = "ABC";
  input.customDataText = "";
  prompt.boxAnswers = {IDOK};
  RunWriteData(nullptr, input);
  const auto received = Received();
  // Enough reports to reach set-PIN at index 252: erase at 0 and custom data at 249.
  ASSERT_GE(received.size(), 254u);
  EXPECT_EQ(received[0], Request(kErase, 0, Bytes(8, 0)));
  EXPECT_EQ(received[249], Request(kCustomData, 0, kDefaultPin, Bytes(16, 0)));
  EXPECT_EQ(received[252], Request(kSetPin, 0, kDefaultPin, {0, 0, 0, 0, 0, 0, 0xAB, 0x0C}));
}

}  // namespace
