// The device-information dialog against the simulated chip.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include "solva_editor/dialogs/info_dlg.h"
#include "tests/solva_editor/device/device_command_fixture.h"
#include "tests/solva_editor/modal_script.h"

namespace {

using namespace devtest;

// Fixture that opens the information dialog over the simulated device and keeps what one opening
// showed: the text of every list row and the modal result.
struct InfoDlgTest : DeviceCommandTest {
  QStringList lines;
  int result = 0;

  // Clearing the rows and the recorded message boxes first makes each call report only its own
  // opening, which the failure loop relies on because it opens the dialog once per case.
  void Open(bool clickClose = true) {
    lines.clear();
    prompt.boxes.clear();
    InfoDlg dialog;
    result = edtest::RunModal<InfoDlg>(dialog, [&](InfoDlg& d) {
      for (int i = 0; i < d.m_list.GetCount(); ++i) {
        QString text;
        d.m_list.GetText(i, text);
        lines << text;
      }
      if (clickClose) qobject_cast<QPushButton*>(edtest::Control(d, IDC_INFO_CLOSE))->click();
    });
  }
};

// The values are picked so each line's format shows: 261 comes out in decimal, the serial
// 0x12345678 and the version 0x1026 as their hex digits without a prefix, and custom data filled
// with 0x5A as sixteen "5A" pairs; Close ends the dialog with IDCANCEL, and the device sees the
// single command byte 0.
TEST_F(InfoDlgTest, ListsTheSevenLinesAndCloseEndsIt) {
  chipsim::Chip& c = Chip();
  c.customData.fill(0x5A);
  c.eraseCounter = 261;
  c.serial = 0x12345678;
  c.versionNumber = 0x1026;
  Open();
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(lines, (QStringList{"Custom data: " + QString("5A").repeated(16), "Lock Status: Unlocked",
                                "Erase count: 261", "Serialnumber: 12345678", "Firmware version: 1026",
                                "VendorID: 0x1209 (4617)", "ProductID: 0x0001 (1)"}));
  EXPECT_TRUE(prompt.boxes.empty());
  EXPECT_EQ(Commands(), Bytes{0});
}

TEST_F(InfoDlgTest, AChipOnPairBShowsPairB) {
  Chip().productId = chipsim::kPairBProduct;
  Chip().lockState = {0xFF, 0x00};
  // The simulator is reset from its own state after the edits above, before the dialog asks for
  // the data.
  sim->reset(sim->state());
  Open();
  ASSERT_EQ(lines.size(), 7);
  EXPECT_EQ(lines[1], "Lock Status: Locked");
  EXPECT_EQ(lines[6], "ProductID: 0x0002 (2)");
}

// Each failure leaves the list empty and shows exactly one box with OK and an error icon, even the
// "Message" box for a state with no chip; status 7 is spelled out as "7 (0x07)".
TEST_F(InfoDlgTest, FailuresShowTheirBoxAndAnEmptyList) {
  struct Case {
    chipsim::State state;
    QString text, caption;
  };
  chipsim::State silent = chipsim::defaultState();
  silent.chips[0].faults = {{chipsim::Fault::Kind::NoAnswer, 0, chipsim::Fault::Trigger::Command, 0}};
  chipsim::State refused = chipsim::defaultState();
  refused.chips[0].faults = {{chipsim::Fault::Kind::Status, 7, chipsim::Fault::Trigger::Command, 0}};
  const std::vector<Case> cases = {
      {chipsim::State{}, "No Solvane found on USB. Please check your device.", "Message"},
      {silent, "Fatal error during Read/Write device.", "Error"},
      {refused, "The chip answered with the unknown status 7 (0x07).", "Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    sim->reset(c.state);
    Open();
    EXPECT_TRUE(lines.isEmpty());
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_EQ(prompt.boxes[0].text, c.text);
    EXPECT_EQ(prompt.boxes[0].caption, c.caption);
    EXPECT_EQ(prompt.boxes[0].type, MB_OK | MB_ICONERROR);
  }
}

}  // namespace
