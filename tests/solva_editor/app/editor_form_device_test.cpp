// The form's device commands: what Write data takes from the fields and pages,
// what Read device data puts back into them, and the key tracking started and
// ended from the form.
#include <gtest/gtest.h>

#include <QTimer>

#include "chipsim/simulation.h"
#include "platform/hid/simulated/simulated_platform.h"
#include "solva_editor/controls/custom_button.h"
#include "solva_editor/pages/tab_custom_data.h"
#include "solva_editor/pages/tab_default.h"
#include "solva_editor/pages/tab_lock_keys.h"
#include "solva_editor/pages/tab_pin.h"
#include "tests/platform/ui/test_application.h"
#include "tests/solva_editor/app/editor_form_fixture.h"
#include "tests/solva_editor/simulated_chip_platform.h"

namespace {

// The fixture joins the simulated chip platform with the form fixture. TearDown destroys the form
// through the base first and only then checks that no handle counted by the platform is still
// open, so a device command that leaves a handle behind fails the test that ran it.
struct FormDeviceTest : devtest::SimulatedChipPlatform, edtest::EditorFormFixture {
  void TearDown() override {
    EditorFormFixture::TearDown();
    EXPECT_TRUE(counting->stillOpen().empty());
  }
  // Every test here works on the first simulated chip only.
  chipsim::Chip& Chip() { return sim->chip(0); }
};

TEST_F(FormDeviceTest, WriteDataSendsWhatTheFieldsAndPagesShow) {
  form.m_editPin.SetWindowText("3A5C7E91B2D4068A");
  form.m_pTabPin->m_editNewPin.SetWindowText("0011223344556677");
  form.m_pTabCustomData->m_editData.SetWindowText("CAFE");
  form.m_pTabLockKeys->SetLockKeys(0x21);
  form.m_image[0] = 0x04;
  form.m_image[1] = 0x00;
  form.m_comboDebounce.SetCurSel(4);
  form.m_comboLockMode.SetCurSel(1);
  // Two scripted OKs answer the two questions the write asks first; the third box, checked below,
  // reports the result.
  prompt.boxAnswers = {IDOK, IDOK};
  form.OnWriteData();

  ASSERT_EQ(prompt.boxes.size(), 3u);
  EXPECT_EQ(prompt.boxes[2].text, "The operation was performed successfully.");
  const chipsim::Chip& c = Chip();
  // The 16 hex digits of the new PIN page become the chip's 8 PIN bytes. The form's own PIN field
  // is not what lands there.
  EXPECT_EQ(c.pin, (chipsim::Pin{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77}));
  // "CAFE" fills the last two of the 16 custom data bytes, 14 and 15, while byte 0 stays zero, so
  // a short text ends up at the end of the block.
  EXPECT_EQ(c.customData[14], 0xCA);
  EXPECT_EQ(c.customData[15], 0xFE);
  EXPECT_EQ(c.customData[0], 0x00);
  EXPECT_EQ(c.options[0], 0x21);
  EXPECT_EQ(c.image[0], 0x04);
  EXPECT_EQ(c.image[1], 0x00);
  // Debounce selection 4 arrives on the chip as the value 4, and lock mode selection 1 leaves the
  // chip secured.
  EXPECT_EQ(c.debounce, 4);
  EXPECT_TRUE(c.secured());
}

// The chip's image is all 0xFF except key 35, whose two bytes sit at 2 × 35 = 70 and 71 with the
// low byte first. That is why values.image[70] must read back 0x05.
TEST_F(FormDeviceTest, ReadDeviceDataFillsThePagesAndLeavesThePinsAndLockMode) {
  chipsim::Chip& c = Chip();
  c.image.fill(0xFF);
  c.image[2 * 35] = 0x05;  // key 35: "Keyboard b and B"
  c.image[2 * 35 + 1] = 0x00;
  c.options.fill(0xFF);
  c.options[0] = 0x21;
  c.customData = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0, 0, 0, 0, 0, 0, 0, 0x10};
  c.debounce = 9;
  form.m_editPin.SetWindowText("3A5C7E91B2D4068A");
  form.m_pTabPin->m_editNewPin.SetWindowText("1234");
  form.m_comboLockMode.SetCurSel(1);

  // A read asks no question first, so its result box is the only one.
  form.OnReadDeviceData();
  ASSERT_EQ(prompt.boxes.size(), 1u);
  EXPECT_EQ(prompt.boxes[0].text, "The operation was performed successfully.");
  const ProjectValues values = form.GatherProjectValues();
  EXPECT_EQ(values.image[70], 0x05);
  EXPECT_EQ(values.lockKeys, 0x21);
  // The 16 custom data bytes come back as 32 upper-case hex digits, two per byte, in chip order.
  EXPECT_EQ(values.customDataText, "0123456789ABCDEF0000000000000010");
  EXPECT_EQ(values.debounceIndex, 9);
  // A non-empty caption on key 35 shows that the Default page was relabelled from the read image.
  EXPECT_EQ(form.m_pTabDefault->m_keys[35].GetWindowText().isEmpty(), false);
  EXPECT_EQ(form.m_editPin.GetWindowText(), "3A5C7E91B2D4068A");
  EXPECT_EQ(values.newPinText, "1234");
  EXPECT_EQ(form.m_comboLockMode.GetCurSel(), 1);
}

// The simulated chip is set up not to answer, so the read must end in the error box. The chip's
// zeroed image differs from the form's erased 0xFF image, so any partly copied data would show in
// the comparison below.
TEST_F(FormDeviceTest, AFailedReadChangesNothing) {
  Chip().image.fill(0x00);
  Chip().faults = {{chipsim::Fault::Kind::NoAnswer, 0, chipsim::Fault::Trigger::Command, 9}};
  const ProjectValues before = form.GatherProjectValues();
  form.OnReadDeviceData();
  ASSERT_EQ(prompt.boxes.size(), 1u);
  EXPECT_EQ(prompt.boxes[0].text, "Error during read/write operation.");
  const ProjectValues after = form.GatherProjectValues();
  EXPECT_EQ(after.image, before.image);
  EXPECT_EQ(after.customDataText, before.customDataText);
  EXPECT_EQ(after.lockKeys, before.lockKeys);
}

// The chip first reports no key, then key 35. The tracking ends by itself on that report, leaves
// key 35 in state 1, and switches the matrix reports off before OnHotTrackKeys returns.
TEST_F(FormDeviceTest, HotTrackHighlightsTheDefaultPageKey) {
  Chip().matrixReports = {{}, {35}};
  prompt.boxAnswers = {IDOK};
  form.OnHotTrackKeys();
  EXPECT_EQ(form.m_pTabDefault->m_keys[35].m_nState, 1);
  EXPECT_FALSE(form.IsHotTracking());
  EXPECT_FALSE(Chip().matrixOn);
}

// OnHotTrackKeys does not return while the tracking runs, so the timer fires inside it. There the
// test reads the write enable flag, tries a write and chooses the command again to end the
// tracking.
TEST_F(FormDeviceTest, HotTrackChosenAgainEndsItAndTheOtherCommandsWaitMeanwhile) {
  prompt.boxAnswers = {IDOK};
  bool trackingSeen = false;
  // -1 means the timer never ran, which keeps that case apart from a flag that was still 1.
  int writeEnabled = -1;
  QTimer::singleShot(50, uitest::TestScope(), [&] {
    trackingSeen = form.IsHotTracking();
    writeEnabled = form.m_bEnableWrite;
    form.OnWriteData();  // does nothing while the tracking runs
    form.OnHotTrackKeys();
  });
  form.OnHotTrackKeys();
  EXPECT_TRUE(trackingSeen);
  EXPECT_EQ(writeEnabled, 0);
  EXPECT_EQ(form.m_bEnableWrite, 1);
  EXPECT_FALSE(form.IsHotTracking());
  EXPECT_EQ(prompt.boxes.size(), 1u);
  // Matrix on, then off: nothing of the write in between.
  ASSERT_EQ(sim->received().size(), 2u);
  // The second and last report is the key-matrix switch-off: byte 1 is 11 and byte 2 is 0.
  EXPECT_EQ(sim->received()[1].report[1], 11);
  EXPECT_EQ(sim->received()[1].report[2], 0);
}

}  // namespace
