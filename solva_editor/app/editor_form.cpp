#include "solva_editor/app/editor_form.h"

#include "solva_editor/app/command_ids.h"
#include "solva_editor/pages/default_pin_text.h"
#include "solva_editor/project/project_reader.h"
#include "solva_editor/pages/tab_custom_data.h"
#include "solva_editor/pages/tab_default.h"
#include "solva_editor/pages/tab_fn1.h"
#include "solva_editor/pages/tab_fn2.h"
#include "solva_editor/pages/tab_led.h"
#include "solva_editor/pages/tab_lock_keys.h"
#include "solva_editor/pages/tab_mouse.h"
#include "solva_editor/pages/tab_pin.h"
#include "solva_editor/pages/tab_pwm.h"
#include "solva_editor/text/number_text.h"

namespace {

constexpr int kPinDigits = 16;
constexpr int kDebounceChoices = 255;  // 1 to 255 ms

// The tabs in the order of the pages.
const char* const kTabTexts[CTabViews::kPageCount] = {
    "Default", "FN1", "FN2", "Mouse", "Custom data", "Lock Keys", "PIN", "Backlight", "LED outputs",
};

}  // namespace

QString KeyPositionText(int idx) {
  const int y = idx / 16;
  const int x = idx - 16 * y;
  return QStringLiteral("Y: %1 / X: %2 / Key: %3").arg(y).arg(x).arg(idx);
}

EditorForm::EditorForm() = default;

EditorForm::~EditorForm() = default;

void EditorForm::BindControls(CDataExchange* dx) {
  DDX_Control(dx, IDC_TAB_VIEWS, m_tabViews);
  DDX_Control(dx, IDC_EDIT_PIN, m_editPin);
  DDX_Control(dx, IDC_LOCK_MODE, m_comboLockMode);
  DDX_Control(dx, IDC_DEBOUNCE, m_comboDebounce);
}

void EditorForm::InitializeForm(HWND formWnd) {
  for (int* flag : {&m_bEnableNew, &m_bEnableSave, &m_bEnableOpen, &m_bEnableWrite, &m_bEnableRead,
                    &m_bEnableErase, &m_bEnableInfo, &m_bEnableMacros, &m_bEnableHotTrack})
    *flag = 1;

  for (int i = 0; i < CTabViews::kPageCount; ++i) m_tabViews.InsertItem(i, QString::fromLatin1(kTabTexts[i]));
  m_tabViews.m_nCurrent = 0;
  for (int i = 0; i < CTabViews::kPageCount; ++i) m_tabViews.Page(i)->Create(&m_tabViews);
  m_tabViews.Page(0)->ShowWindow(SW_SHOW);
  for (int i = 1; i < CTabViews::kPageCount; ++i) m_tabViews.Page(i)->ShowWindow(SW_HIDE);
  m_tabViews.LayoutPages();
  m_tabViews.m_bLayoutReady = true;
  m_tabViews.SetCurSel(0);

  m_editPin.m_bFilter = true;
  m_editPin.SetAllowedChars(kHexDigitChars);
  m_editPin.m_nMaxLen = kPinDigits;
  m_comboLockMode.SetCurSel(0);
  m_editPin.SetWindowText(DefaultPinText());
  m_image.fill(0xFF);

  m_pTabDefault = static_cast<CTabDefault*>(m_tabViews.Page(0));
  m_pTabFn1 = static_cast<CTabFn1*>(m_tabViews.Page(1));
  m_pTabFn2 = static_cast<CTabFn2*>(m_tabViews.Page(2));
  for (CKeyPage* page : {static_cast<CKeyPage*>(m_pTabDefault), static_cast<CKeyPage*>(m_pTabFn1),
                         static_cast<CKeyPage*>(m_pTabFn2)}) {
    page->m_pImage = &m_image;
    page->m_hViewWnd = formWnd;
    for (CCustomButton& key : page->m_keys) key.m_hNotifyWnd = formWnd;
  }
  m_pTabDefault->m_pTabFn1 = m_pTabFn1;
  m_pTabDefault->m_pTabFn2 = m_pTabFn2;
  m_pTabMouse = static_cast<CTabMouse*>(m_tabViews.Page(3));
  m_pTabCustomData = static_cast<CTabCustomData*>(m_tabViews.Page(4));
  m_pTabLockKeys = static_cast<CTabLockKeys*>(m_tabViews.Page(5));
  m_pTabPin = static_cast<CTabPin*>(m_tabViews.Page(6));
  m_pTabPwm = static_cast<CTabPwm*>(m_tabViews.Page(7));
  m_pTabLed = static_cast<CTabLed*>(m_tabViews.Page(8));
  m_pTabPin->m_editNewPin.SetWindowText(DefaultPinText());

  for (int ms = 1; ms <= kDebounceChoices; ++ms) m_comboDebounce.AddString(QStringLiteral("%1 ms").arg(ms));
  m_comboDebounce.SetCurSel(kProjectDefaultDebounceIndex);
}

void EditorForm::OnBnClickedPinDefault() { m_editPin.SetWindowText(DefaultPinText()); }

void EditorForm::OnDefaultLayerMirrored() {
  if (m_pTabDefault) m_pTabDefault->UpdateAllKeys();
}

void EditorForm::RelabelKeyPages() {
  for (CKeyPage* page : {static_cast<CKeyPage*>(m_pTabDefault), static_cast<CKeyPage*>(m_pTabFn1),
                         static_cast<CKeyPage*>(m_pTabFn2)})
    if (page) page->UpdateAllKeys();
}
