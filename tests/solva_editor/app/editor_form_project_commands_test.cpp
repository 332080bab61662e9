/*
 * Drives New, Save as and Open through the form as the view would. Each file dialog takes the next
 * queued answer from the scripted prompt, where an empty answer cancels it, and every dialog and
 * message box is recorded for checking. Saved files are compared byte for byte against line lists
 * from the project helpers, and one test reads a saved file back through the command-line
 * programmer's reader. Failed saves are produced by a folder that does not exist and by a
 * file-size limit, and each must leave any existing file as it was.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "solva_cli/keytable_reader.h"
#include "solva_editor/app/command_ids.h"
#include "solva_editor/pages/tab_custom_data.h"
#include "solva_editor/pages/tab_default.h"
#include "solva_editor/pages/tab_led.h"
#include "solva_editor/pages/tab_lock_keys.h"
#include "solva_editor/pages/tab_mouse.h"
#include "solva_editor/pages/tab_pin.h"
#include "solva_editor/pages/tab_pwm.h"
#include "tests/solva_editor/app/editor_form_fixture.h"
#include "tests/solva_editor/project/file_size_limit.h"
#include "tests/solva_editor/project/project_bytes.h"

namespace {

using edtest::FileOf;
using edtest::NewProjectLines;

using edtest::ContentOf;

// A failed write stops only this helper, not the test calling it; gtest still records the failure.
void WriteFile(const QString& path, const QByteArray& content) { ASSERT_TRUE(edtest::WriteFile(path, content)); }

// view points at the form itself, so the tests call the commands the same way the view does.
class ProjectCommands : public edtest::EditorFormFixture {
 protected:
  // The answer is queued before the command runs because the command's save dialog consumes it.
  void SaveAs(const QString& path) {
    prompt.fileAnswers.push_back(path);
    view->OnSaveProject();
  }
  void Open(const QString& path) {
    prompt.fileAnswers.push_back(path);
    view->OnOpenProject();
  }
  EditorForm* view = &form;
  // Something in every field the file holds.
  void EditEverything() {
    view->OnNewProject();
    view->m_pTabPin->m_editNewPin.SetWindowText(edtest::kEditedPinText);
    view->m_pTabCustomData->m_editData.SetWindowText(edtest::kEditedCustomText);
    view->m_pTabLockKeys->SetLockKeys(0x52);
    // Only the low 8 bits of this value are kept: 300 − 256 = 44 (0x2C), as the reads further down
    // expect.
    view->m_pTabPwm->Field(1, 0).SetWindowText(QStringLiteral("300"));
    view->m_pTabPwm->Field(4, 2).SetWindowText(QStringLiteral("1"));
    view->m_pTabLed->SetLedValue(2, 0x25);
    view->m_pTabLed->SetLedValue(7, 0x11);
    view->m_comboLockMode.SetCurSel(1);
    // Index 254 is the last entry of the 255-entry debounce list.
    view->m_comboDebounce.SetCurSel(254);
    view->m_pTabMouse->m_editAxisMin.SetWindowText(QStringLiteral("17"));
    // The bytes follow i × 7 + 3 cut to 8 bits, for example index 37 gives 262 − 256 = 6. Bytes
    // that swapped or shifted places would therefore not match.
    for (std::size_t i = 0; i < view->m_image.size(); ++i) view->m_image[i] = static_cast<BYTE>(i * 7 + 3);
  }
};

// A save straight after start-up writes the start-up lines, which differ from what New writes.
TEST_F(ProjectCommands, FilesSavedRightAfterStartAndAfterNew) {
  const QString path = PathOf(QStringLiteral("new.solva"));
  SaveAs(path);
  ASSERT_EQ(prompt.files.size(), 1u);
  EXPECT_FALSE(prompt.files[0].open);
  EXPECT_EQ(prompt.files[0].defaultExtension, QStringLiteral("solva"));
  EXPECT_EQ(prompt.files[0].filter, QStringLiteral("Keytable file (*.solva)|*.solva|All Files (*.*)|*.*||"));
  EXPECT_TRUE(prompt.files[0].fileName.isEmpty());
  EXPECT_EQ(ContentOf(path), FileOf(edtest::StartUpProjectLines()));
  EXPECT_TRUE(prompt.boxes.empty());
  // Only the file name is kept as the last path, without its folder.
  EXPECT_EQ(view->m_strLastPath, QStringLiteral("new.solva"));
  // New loads the pointing-device defaults too.
  view->OnNewProject();
  const QString afterNew = PathOf(QStringLiteral("after-new.solva"));
  SaveAs(afterNew);
  EXPECT_EQ(ContentOf(afterNew), FileOf(NewProjectLines()));
}

TEST_F(ProjectCommands, NewAfterEditingGivesTheNewProjectAgain) {
  EditEverything();
  view->m_editPin.SetWindowText(QStringLiteral("1234"));
  SaveAs(PathOf(QStringLiteral("edited.solva")));
  view->OnNewProject();
  // New puts the default PIN back into the form's PIN field.
  EXPECT_EQ(view->m_editPin.GetWindowText(), QStringLiteral("3A5C7E91B2D4068A"));
  const QString path = PathOf(QStringLiteral("again.solva"));
  SaveAs(path);
  EXPECT_EQ(ContentOf(path), FileOf(NewProjectLines()));
  // The save dialog still proposes the last name saved.
  ASSERT_EQ(prompt.files.size(), 2u);
  // New leaves the last saved name alone, so the next save dialog still proposes "edited.solva".
  EXPECT_EQ(prompt.files[1].fileName, QStringLiteral("edited.solva"));
}

TEST_F(ProjectCommands, SaveAndOpenRoundTrip) {
  EditEverything();
  const chip::ConfigImage image = view->m_image;
  const QString path = PathOf(QStringLiteral("round.solva"));
  SaveAs(path);
  view->OnNewProject();
  Open(path);
  ASSERT_EQ(prompt.files.size(), 2u);
  EXPECT_TRUE(prompt.files[1].open);
  // The open dialog proposes the pattern "*.solva" rather than a name.
  EXPECT_EQ(prompt.files[1].fileName, QStringLiteral("*.solva"));
  EXPECT_EQ(view->m_pTabPin->m_editNewPin.GetWindowText(), edtest::kEditedPinText);
  // The form's PIN field was never edited, yet after Open it shows the same text as the new PIN
  // page.
  EXPECT_EQ(view->m_editPin.GetWindowText(), edtest::kEditedPinText);
  EXPECT_EQ(view->m_pTabCustomData->m_editData.GetWindowText(), edtest::kEditedCustomText);
  EXPECT_EQ(view->m_pTabLockKeys->GetLockKeys(), 0x52);
  EXPECT_EQ(view->m_pTabPwm->Field(1, 0).GetWindowText(), QStringLiteral("44"));  // 300, low 8 bits
  EXPECT_EQ(view->m_pTabPwm->Field(4, 2).GetWindowText(), QStringLiteral("1"));
  EXPECT_EQ(view->m_pTabLed->GetLedValue(2), 0x25);
  EXPECT_EQ(view->m_pTabLed->GetLedValue(7), 0x11);
  // LED 0 was not edited, so it keeps its new-project value of 0xFF.
  EXPECT_EQ(view->m_pTabLed->GetLedValue(0), 0xFF);
  EXPECT_EQ(view->m_comboLockMode.GetCurSel(), 1);
  EXPECT_EQ(view->m_comboDebounce.GetCurSel(), 254);
  EXPECT_EQ(view->m_pTabMouse->m_editAxisMin.GetWindowText(), QStringLiteral("17"));
  EXPECT_EQ(view->m_image, image);
  // Saved again, the file is the same.
  const QString again = PathOf(QStringLiteral("again.solva"));
  SaveAs(again);
  EXPECT_EQ(ContentOf(again), ContentOf(path));
}

TEST_F(ProjectCommands, TheProgrammerReadsWhatTheEditorSaved) {
  EditEverything();
  const QString path = PathOf(QStringLiteral("for-cli.solva"));
  SaveAs(path);
  solva_cli::KeytableData data;
  // A result of 0 means the reader accepted the file.
  ASSERT_EQ(solva_cli::ReadKeytableFile(path.toStdString(), data), 0);
  EXPECT_EQ(data.newPin, edtest::kEditedPinBytes);
  EXPECT_EQ(data.customData, edtest::kEditedCustomBytes);
  EXPECT_EQ(data.lockKeys, 0x52);
  // Byte 2 is the 17 typed into the axis-minimum field; the other bytes are whatever New put
  // there.
  const std::array<std::uint8_t, 16> mouse = {0xFF, 0x00, 17,   0xB9, 0x1E, 0x0A, 0x00, 0x03,
                                              0x05, 0x08, 0x0A, 0x0D, 0x0F, 0x12, 0x14, 0xFF};
  EXPECT_EQ(data.mouse, mouse);
  // The 16 backlight bytes are all zero except the two fields edited. The low 8 bits of 300 sit at
  // index 1, and the PWM 2 flag at index 10 + 4.
  std::array<std::uint8_t, 16> dimLed{};
  dimLed[1] = 0x2C;       // DAC 1 Init 300
  dimLed[10 + 4] = 0x01;  // PWM 2 Flags
  EXPECT_EQ(data.dimLed, dimLed);
  const std::array<std::uint8_t, 8> leds = {0xFF, 0xFF, 0x25, 0xFF, 0xFF, 0xFF, 0xFF, 0x11};
  EXPECT_EQ(data.ledOutputs, leds);
  EXPECT_EQ(data.lockOption, 1);
  EXPECT_EQ(data.image, view->m_image);
  EXPECT_EQ(data.debounceIndex, 254);
}

TEST_F(ProjectCommands, CancelledDialogsChangeNothing) {
  view->m_editPin.SetWindowText(QStringLiteral("77"));
  // An empty answer cancels the dialog. Neither command may then change a field, set the last path
  // or show a box.
  prompt.fileAnswers.push_back(std::nullopt);
  view->OnOpenProject();
  prompt.fileAnswers.push_back(std::nullopt);
  view->OnSaveProject();
  EXPECT_EQ(view->m_editPin.GetWindowText(), QStringLiteral("77"));
  EXPECT_TRUE(view->m_strLastPath.isEmpty());
  EXPECT_TRUE(prompt.boxes.empty());
}

TEST_F(ProjectCommands, TextsThatWouldBreakTheFileAreRefused) {
  const QString path = PathOf(QStringLiteral("refused.solva"));
  WriteFile(path, "old");
  // 'G' is not a hex digit, so the save must be refused with an error box that names the field,
  // and the old file must stay untouched.
  view->m_pTabPin->m_editNewPin.SetWindowText(QStringLiteral("3A5C7E91B2D4068G"));
  prompt.boxAnswers.push_back(IDOK);
  SaveAs(path);
  ASSERT_EQ(prompt.boxes.size(), 1u);
  EXPECT_EQ(prompt.boxes[0].caption, QStringLiteral("Error"));
  EXPECT_TRUE(prompt.boxes[0].text.contains(QStringLiteral("New PIN:")));
  EXPECT_EQ(ContentOf(path), QByteArray("old"));

  view->m_pTabPin->m_editNewPin.SetWindowText(QString());
  // 33 hex digits are one more than the 32 that fill the 16 custom data bytes.
  view->m_pTabCustomData->m_editData.SetWindowText(QString(33, u'F'));
  SaveAs(path);
  ASSERT_EQ(prompt.boxes.size(), 2u);
  EXPECT_TRUE(prompt.boxes[1].text.contains(QStringLiteral("Custom data")));
  EXPECT_EQ(ContentOf(path), QByteArray("old"));
}

TEST_F(ProjectCommands, FailedSaveLeavesTheOldFileAndSaysSo) {
  // The folder does not exist, so the save fails with ENOENT.
  const QString missingFolder = PathOf(QStringLiteral("no/such/folder/x.solva"));
  SaveAs(missingFolder);
  ASSERT_EQ(prompt.boxes.size(), 1u);
  EXPECT_EQ(prompt.boxes[0].caption, QStringLiteral("Error"));
  // Each failed save names the file and the system's reason.
  const auto saveFailed = [](const QString& file, int error) {
    return QStringLiteral("The project file could not be saved; an existing file was left as it was:\n%1\n%2")
        .arg(file, QString::fromLocal8Bit(std::strerror(error)));
  };
  EXPECT_EQ(prompt.boxes[0].text, saveFailed(missingFolder, ENOENT));
  // The last path is set to the chosen name even though the save failed.
  EXPECT_EQ(view->m_strLastPath, QStringLiteral("x.solva"));

  const QString path = PathOf(QStringLiteral("full-disk.solva"));
  WriteFile(path, "old project");
  {
    // The limit holds only within this block. It is lifted before the checks below read the file
    // back.
    const edtest::FileSizeLimit fullDisk;
    ASSERT_TRUE(fullDisk.Active());
    SaveAs(path);
  }
  ASSERT_EQ(prompt.boxes.size(), 2u);
  EXPECT_EQ(prompt.boxes[1].caption, QStringLiteral("Error"));
  // The file-size limit fails the write as a full disk does, with its own reason.
  EXPECT_EQ(prompt.boxes[1].text, saveFailed(path, EFBIG));
  EXPECT_EQ(ContentOf(path), QByteArray("old project"));
}

TEST_F(ProjectCommands, WindowsEditedFilesOpenWhole) {
  std::vector<QString> lines = NewProjectLines();
  lines[0] = QStringLiteral("0011223344556677");
  lines[7] = QStringLiteral("0400") + QString(60, u'f');
  lines[255] = QStringLiteral("09");
  const QString crlf = PathOf(QStringLiteral("crlf.solva"));
  WriteFile(crlf, FileOf(lines, QStringLiteral("\r\n")));
  Open(crlf);
  EXPECT_EQ(view->m_editPin.GetWindowText(), QStringLiteral("0011223344556677"));
  EXPECT_EQ(view->m_pTabPin->m_editNewPin.GetWindowText(), QStringLiteral("0011223344556677"));
  EXPECT_EQ(view->m_pTabCustomData->m_editData.GetWindowText(), QString(32, u'F'));
  EXPECT_EQ(view->m_image[0], 0x04);
  EXPECT_EQ(view->m_image[1], 0x00);
  EXPECT_EQ(view->m_image[2], 0xFF);
  EXPECT_EQ(view->m_comboDebounce.GetCurSel(), 9);

  lines[0] = QStringLiteral("8899AABBCCDDEEFF");
  const QString bom = PathOf(QStringLiteral("bom.solva"));
  WriteFile(bom, edtest::Utf16Le(QString(QChar(0xFEFF))) + FileOf(lines));
  Open(bom);
  EXPECT_EQ(view->m_editPin.GetWindowText(), QStringLiteral("8899AABBCCDDEEFF"));
  EXPECT_EQ(view->m_pTabPin->m_editNewPin.GetWindowText(), QStringLiteral("8899AABBCCDDEEFF"));
  EXPECT_EQ(view->m_comboDebounce.GetCurSel(), 9);
}

TEST_F(ProjectCommands, UnnamedIndexesOpenWithoutSelectionAndSaveAsFf) {
  std::vector<QString> lines = NewProjectLines();
  lines[6] = QStringLiteral("07");
  lines[255] = QStringLiteral("ff");
  const QString path = PathOf(QStringLiteral("unnamed.solva"));
  WriteFile(path, FileOf(lines));
  Open(path);
  EXPECT_EQ(view->m_comboLockMode.GetCurSel(), CB_ERR);
  EXPECT_EQ(view->m_comboDebounce.GetCurSel(), CB_ERR);
  const QString again = PathOf(QStringLiteral("again.solva"));
  SaveAs(again);
  lines[6] = QStringLiteral("ff");
  EXPECT_EQ(ContentOf(again), FileOf(lines));
}

// An empty file reads as all zeros. Every field and LED is zero, lock mode is entry 0, the
// debounce list shows entry 2 as at start, and every image byte is 0x00.
TEST_F(ProjectCommands, EmptyFileOpensAsZeros) {
  const QString path = PathOf(QStringLiteral("empty.solva"));
  WriteFile(path, QByteArray());
  Open(path);
  EXPECT_TRUE(view->m_editPin.GetWindowText().isEmpty());
  EXPECT_TRUE(view->m_pTabCustomData->m_editData.GetWindowText().isEmpty());
  EXPECT_EQ(view->m_pTabLockKeys->GetLockKeys(), 0);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(view->m_pTabLed->GetLedValue(k), 0x00) << k;  // "Constant on"
  EXPECT_EQ(view->m_comboLockMode.GetCurSel(), 0);
  EXPECT_EQ(view->m_comboDebounce.GetCurSel(), 2);
  for (BYTE b : view->m_image) ASSERT_EQ(b, 0x00);
}

}  // namespace
