// The form's device commands: each gathers what it sends from the fields and
// pages, runs through the device-command pieces, and puts what it read back
// into the fields and pages.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "solva_editor/app/editor_form.h"
#include "solva_editor/controls/custom_button.h"
#include "solva_editor/device/erase_command.h"
#include "solva_editor/device/hot_track_loop.h"
#include "solva_editor/device/read_device_command.h"
#include "solva_editor/device/write_data_command.h"
#include "solva_editor/dialogs/info_dlg.h"
#include "solva_editor/dialogs/macro_dlg.h"
#include "solva_editor/pages/settings_bytes.h"
#include "solva_editor/pages/tab_custom_data.h"
#include "solva_editor/pages/tab_default.h"
#include "solva_editor/pages/tab_led.h"
#include "solva_editor/pages/tab_lock_keys.h"
#include "solva_editor/pages/tab_mouse.h"
#include "solva_editor/pages/tab_pwm.h"
#include "solva_editor/text/number_text.h"

namespace {

// The Default page's buttons, highlighted by the key tracking.
class DefaultPageKeys : public HotTrackKeys {
 public:
  // Adapts the Default page's buttons to the key tracking: a key's index is its place in m_keys,
  // and its state is the button's m_nState.
  explicit DefaultPageKeys(CTabDefault& page) : m_page(page) {}
  int KeyState(int index) const override { return Key(index).m_nState; }
  void SetKeyState(int index, int state) override {
    CCustomButton& key = Key(index);
    key.m_nState = state;
    // Invalidating with background erase makes the button repaint so that its new state shows.
    InvalidateRect(key.GetSafeHwnd(), nullptr, TRUE);
  }

 private:
  // There is no range check, so the tracking loop must pass indices inside m_keys.
  CCustomButton& Key(int index) const { return m_page.m_keys[static_cast<std::size_t>(index)]; }
  CTabDefault& m_page;
};

// Waits while the window handles its events.
void PumpingSleep(int ms) {
  // A local event loop keeps the window painting and taking commands during the wait, so the
  // command that stops tracking can arrive; the single-shot timer quits the loop after ms
  // milliseconds.
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

// Boxes are parented to the window that the key pages were wired to in InitializeForm, or to null
// before that.
HWND EditorForm::FormWindow() const { return m_pTabDefault ? m_pTabDefault->m_hViewWnd : nullptr; }

void EditorForm::OnWriteData() {
  if (m_bHotTracking) return;
  // The new PIN, custom data, lock keys, LEDs and mouse values come from the pages, while the
  // unlocking PIN comes from the "PIN:" field and the image is passed by pointer.
  const ProjectValues values = GatherProjectValues();
  WriteDataInput input;
  input.image = &m_image;
  input.pinText = m_editPin.GetWindowText();
  input.newPinText = values.newPinText;
  input.customDataText = values.customDataText;
  input.lockKeys = values.lockKeys;
  input.leds = values.ledOutputs;
  input.dimLed = values.dimLed;
  // This assumes mouseBuffer holds at least as many bytes as values.mouse.
  std::copy(values.mouse.begin(), values.mouse.end(), input.mouseBuffer.begin());
  input.lockModeIndex = m_comboLockMode.GetCurSel();
  input.debounceIndex = m_comboDebounce.GetCurSel();
  RunWriteData(FormWindow(), input);
}

void EditorForm::OnEraseDevice() {
  if (m_bHotTracking) return;
  RunEraseDevice(FormWindow(), m_editPin.GetWindowText());
}

void EditorForm::OnReadDeviceData() {
  if (m_bHotTracking) return;
  RunReadDeviceData(FormWindow(), m_editPin.GetWindowText(), [this](const DeviceReadResult& read) {
    m_image = read.image;
    // The image is replaced first so that the key pages relabel from the data just read.
    RelabelKeyPages();
    const BYTE* options = read.options.data();
    m_pTabLockKeys->SetLockKeys(options[OPTIONS_LOCK_KEYS_OFFSET]);
    m_pTabLed->ResetLeds();
    // After the reset, LED k takes the options byte at OPTIONS_LED_OFFSET + k, for k from 0 to
    // LED_OUTPUT_COUNT-1.
    for (int k = 0; k < chip::LED_OUTPUT_COUNT; ++k) m_pTabLed->SetLedValue(k, options[OPTIONS_LED_OFFSET + k]);
    m_pTabPwm->SetDimLedValues(options);
    m_pTabMouse->LoadFromBuffer(read.mouse.data());
    // The custom data is shown as upper-case hex taken from the info block at INFO_CUSTOM_DATA,
    // CUSTOM_DATA_SIZE bytes long.
    m_pTabCustomData->m_editData.SetWindowText(
        UpperHexBytes(read.info.data() + chip::INFO_CUSTOM_DATA, chip::CUSTOM_DATA_SIZE));
    m_comboDebounce.SetCurSel(read.debounceIndex);
  });
}

void EditorForm::OnDeviceInfo() {
  if (m_bHotTracking) return;
  InfoDlg dialog;
  dialog.DoModal();
}

void EditorForm::OnSetMacros() {
  if (m_bHotTracking) return;
  CMacroDlg dialog;
  // The macro dialog edits m_image in place through this pointer.
  dialog.m_pImage = &m_image;
  dialog.DoModal();
}

void EditorForm::OnHotTrackKeys() {
  if (m_bHotTracking) {
    // A second choice of the command only raises the stop flag; the running call below finishes
    // and restores the state.
    m_bStopTracking = true;
    return;
  }
  // Write, Read, Erase, Info and Macros are disabled while tracking and their earlier values are
  // saved, so a command that was already disabled stays disabled afterwards.
  int* const others[] = {&m_bEnableWrite, &m_bEnableRead, &m_bEnableErase, &m_bEnableInfo, &m_bEnableMacros};
  int saved[std::size(others)];
  for (std::size_t i = 0; i < std::size(others); ++i) {
    saved[i] = *others[i];
    *others[i] = 0;
  }
  m_bHotTracking = true;
  // Cleared before the run so that a stop request left over from an earlier run cannot end this
  // one at once.
  m_bStopTracking = false;
  DefaultPageKeys keys(*m_pTabDefault);
  // Returns when tracking ends; PumpingSleep keeps events flowing meanwhile, and the lambda lets
  // the loop see a stop request.
  RunHotTrackKeys(FormWindow(), m_editPin.GetWindowText(), keys, {PumpingSleep, [this] { return m_bStopTracking; }});
  m_bHotTracking = false;
  m_bStopTracking = false;
  for (std::size_t i = 0; i < std::size(others); ++i) *others[i] = saved[i];
}
