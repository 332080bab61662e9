// The view's project commands: New, Open and Save as.
#include <algorithm>

#include "chip/config_commands.h"
#include "chip/project_file.h"
#include "platform/ui/dialogs/file_dialog.h"
#include "platform/ui/dialogs/prompt.h"
#include "solva_editor/app/editor_form.h"
#include "solva_editor/pages/default_pin_text.h"
#include "solva_editor/pages/settings_bytes.h"
#include "solva_editor/pages/tab_custom_data.h"
#include "solva_editor/pages/tab_default.h"
#include "solva_editor/pages/tab_fn1.h"
#include "solva_editor/pages/tab_fn2.h"
#include "solva_editor/pages/tab_led.h"
#include "solva_editor/pages/tab_lock_keys.h"
#include "solva_editor/pages/tab_mouse.h"
#include "solva_editor/pages/tab_pin.h"
#include "solva_editor/pages/tab_pwm.h"
#include "solva_editor/project/project_reader.h"
#include "solva_editor/project/project_writer.h"
#include "solva_editor/project/text_file.h"

namespace {

// Built once from the chip's project-file constants and shared by Open and Save as.
const QString kFilter = QString::fromLatin1(chip::PROJECT_FILE_FILTER);
const QString kExtension = QString::fromLatin1(chip::PROJECT_FILE_EXTENSION);
// Where the blocks stand in a buffer laid out as the chip's answers.
constexpr int kMouseResponseOffset = chip::RESPONSE_DATA;
// The dim-LED bytes go into a scratch buffer at the offset the options response uses, so that
// SetDimLedValues reads them as it would read the chip's answer.
constexpr int kDimLedResponseOffset = OPTIONS_DIMLED_OFFSET;

// The box has no parent window.
void ShowError(const QString& text) { MessageBox(nullptr, text, QStringLiteral("Error"), MB_OK | MB_ICONERROR); }

}  // namespace

// Resets to a fresh project without asking: an erased image, mouse defaults, the default PIN in
// both PIN fields, no lock keys, zero dim-LED values, every project LED at 0xFF, custom data of 32
// 'F' characters, Unlock, and the default debounce.
void EditorForm::OnNewProject() {
  m_image.fill(0xFF);
  RelabelKeyPages();
  m_pTabMouse->OnBnClickedLoadDefaults();
  m_pTabPin->m_editNewPin.SetWindowText(DefaultPinText());
  m_pTabLockKeys->SetLockKeys(0);
  // SetDimLedValues reads a whole response-sized buffer, and zeroing it gives dim-LED values of 0.
  const std::array<BYTE, chip::CONFIG_REPORT_SIZE> zeros{};
  m_pTabPwm->SetDimLedValues(zeros.data());
  m_pTabLed->ResetLeds();
  for (int k = 0; k < chip::PROJECT_LED_OUTPUT_COUNT; ++k) m_pTabLed->SetLedValue(k, 0xFF);
  m_pTabCustomData->m_editData.SetWindowText(QString(32, u'F'));
  m_comboLockMode.SetCurSel(0);
  m_editPin.SetWindowText(DefaultPinText());
  m_comboDebounce.SetCurSel(chip::DEFAULT_DEBOUNCE_INDEX);
}

void EditorForm::OnOpenProject() {
  // TRUE makes this an open dialog, and OFN_FILEMUSTEXIST refuses names of files that do not
  // exist.
  CFileDialog dialog(TRUE, kExtension, QStringLiteral("*.solva"), OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kFilter);
  if (dialog.DoModal() != IDOK) return;
  const QString path = dialog.GetPathName();

  QString why;
  // When ReadProjectFile refuses the file, why carries the reason and nothing on the form changes.
  const std::optional<QByteArray> bytes = ReadProjectFile(path, why);
  if (!bytes) {
    ShowError(ProjectFileRefusedText(path, why));
    return;
  }
  ApplyProjectValues(ReadProjectValues(*bytes));
}

void EditorForm::OnSaveProject() {
  const ProjectValues values = GatherProjectValues();
  // The texts are checked before any file dialog, so a refused project asks for no file name.
  if (const auto error = ProjectTextError(values)) {
    ShowError(*error);
    return;
  }

  // No question before an existing file is replaced.
  CFileDialog dialog(FALSE, kExtension, m_strLastPath, OFN_HIDEREADONLY, kFilter);
  if (dialog.DoModal() != IDOK) return;
  const QString path = dialog.GetPathName();

  CTextFile file;
  file.m_strFilePath = path;
  // Each step runs only if the one before it succeeded, and Open reports success as 1.
  bool saved = file.Open() == 1;
  if (saved) saved = file.Write(ProjectFileBytes(values));
  if (saved) saved = file.Close();
  // The name is kept even when saving failed, and the next Save as offers it as the starting name.
  m_strLastPath = dialog.GetFileName();
  if (!saved)
    ShowError(QStringLiteral("The project file could not be saved; an existing file was left as it was:\n%1\n%2")
                  .arg(path, file.ErrorString()));
}

// Reads every field and page into one ProjectValues, turns the combo indices into bytes with
// ProjectIndexByte, and copies the image.
ProjectValues EditorForm::GatherProjectValues() {
  ProjectValues values;
  values.newPinText = m_pTabPin->m_editNewPin.GetWindowText();
  values.customDataText = m_pTabCustomData->m_editData.GetWindowText();
  values.lockKeys = m_pTabLockKeys->GetLockKeys();
  // StoreToBuffer and GetDimLedValues write directly into the arrays of values.
  m_pTabMouse->StoreToBuffer(values.mouse.data());
  m_pTabPwm->GetDimLedValues(values.dimLed.data());
  for (int k = 0; k < chip::PROJECT_LED_OUTPUT_COUNT; ++k)
    values.ledOutputs[static_cast<std::size_t>(k)] = m_pTabLed->GetLedValue(k);
  values.lockModeIndex = ProjectIndexByte(m_comboLockMode.GetCurSel());
  values.image = m_image;
  values.debounceIndex = ProjectIndexByte(m_comboDebounce.GetCurSel());
  return values;
}

void EditorForm::ApplyProjectValues(const ProjectValues& values) {
  // The project's new PIN goes into both the "PIN:" field and the PIN page, so after Open the
  // device commands use the project's PIN.
  m_editPin.SetWindowText(values.newPinText);
  m_pTabPin->m_editNewPin.SetWindowText(values.newPinText);
  m_pTabCustomData->m_editData.SetWindowText(values.customDataText);
  m_pTabLockKeys->SetLockKeys(values.lockKeys);

  // LoadFromBuffer expects a whole response, so the mouse bytes are placed at RESPONSE_DATA in a
  // zeroed buffer of CONFIG_REPORT_SIZE.
  std::array<BYTE, chip::CONFIG_REPORT_SIZE> mouseResponse{};
  std::copy(values.mouse.begin(), values.mouse.end(), mouseResponse.begin() + kMouseResponseOffset);
  m_pTabMouse->LoadFromBuffer(mouseResponse.data());

  std::array<BYTE, chip::CONFIG_REPORT_SIZE> optionsResponse{};
  std::copy(values.dimLed.begin(), values.dimLed.end(), optionsResponse.begin() + kDimLedResponseOffset);
  m_pTabPwm->SetDimLedValues(optionsResponse.data());

  // The LEDs are reset first, then only the project's LED outputs are set.
  m_pTabLed->ResetLeds();
  for (int k = 0; k < chip::PROJECT_LED_OUTPUT_COUNT; ++k)
    m_pTabLed->SetLedValue(k, values.ledOutputs[static_cast<std::size_t>(k)]);

  m_comboLockMode.SetCurSel(values.lockModeIndex);
  m_image = values.image;
  m_comboDebounce.SetCurSel(values.debounceIndex);
  // Relabelling comes last, once m_image holds the project's image.
  RelabelKeyPages();
}
