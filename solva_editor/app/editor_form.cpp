/*
 * Sets up the editor form once its window exists and keeps the three key pages in step with the
 * shared configuration image. InitializeForm must follow BindControls, because it fills the bound
 * tab control and combo boxes. It creates every page and wires the Default, FN1 and FN2 pages to
 * m_image and to the form window. It also caches raw pointers to pages that the tab control owns.
 * RelabelKeyPages and OnDefaultLayerMirrored redraw pages from the image and skip any page not yet
 * cached.
 */
#include "solva_editor/app/editor_form.h"

#include "solva_editor/app/command_ids.h"
#include "solva_editor/pages/default_pin_text.h"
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
#include "solva_editor/text/number_text.h"

namespace {

// Number of debounce choices: entry i reads i+1 ms, so index 0 shows "1 ms" and index 254 shows
// "255 ms".
constexpr int kDebounceChoices = 255;  // 1 to 255 ms

}  // namespace

EditorForm::EditorForm() = default;

EditorForm::~EditorForm() = default;

void EditorForm::BindControls(CDataExchange* dx) {
  DDX_Control(dx, IDC_TAB_VIEWS, m_tabViews);
  DDX_Control(dx, IDC_EDIT_PIN, m_editPin);
  DDX_Control(dx, IDC_LOCK_MODE, m_comboLockMode);
  DDX_Control(dx, IDC_DEBOUNCE, m_comboDebounce);
}

void EditorForm::InitializeForm(HWND formWnd) {
  // Every toolbar command starts enabled; OnHotTrackKeys later clears five of these flags while
  // tracking runs and restores them afterwards.
  for (int* flag : {&m_bEnableNew, &m_bEnableSave, &m_bEnableOpen, &m_bEnableWrite, &m_bEnableRead, &m_bEnableErase,
                    &m_bEnableInfo, &m_bEnableMacros, &m_bEnableHotTrack})
    *flag = 1;

  // Tabs are inserted before the pages are created so that tab i and page i share an index; only
  // page 0 starts visible, which matches SetCurSel(0) below.
  for (int i = 0; i < CTabViews::kPageCount; ++i) m_tabViews.InsertItem(i, QString::fromLatin1(m_tabViews.TabText(i)));
  m_tabViews.m_nCurrent = 0;
  for (int i = 0; i < CTabViews::kPageCount; ++i) m_tabViews.Page(i)->Create(&m_tabViews);
  m_tabViews.Page(0)->ShowWindow(SW_SHOW);
  for (int i = 1; i < CTabViews::kPageCount; ++i) m_tabViews.Page(i)->ShowWindow(SW_HIDE);
  m_tabViews.LayoutPages();
  // Raised only after the first layout, once every page exists.
  m_tabViews.m_bLayoutReady = true;
  m_tabViews.SetCurSel(0);

  // The PIN field takes only hex digits, at most kPinDigits of them, and then receives the default
  // PIN.
  m_editPin.m_bFilter = true;
  m_editPin.SetAllowedChars(kHexDigitChars);
  m_editPin.m_nMaxLen = kPinDigits;
  m_comboLockMode.SetCurSel(0);
  m_editPin.SetWindowText(DefaultPinText());
  // All bytes 0xFF is the erased image, the same state OnNewProject returns to.
  m_image.fill(0xFF);

  // These pointers borrow pages that m_tabViews keeps owning through its smart pointers.
  m_pTabDefault = m_tabViews.m_pTabDefault.get();
  m_pTabFn1 = m_tabViews.m_pTabFn1.get();
  m_pTabFn2 = m_tabViews.m_pTabFn2.get();
  // Each key page and each of its keys report to formWnd, and all three pages edit the one shared
  // image.
  for (CKeyPage* page :
       {static_cast<CKeyPage*>(m_pTabDefault), static_cast<CKeyPage*>(m_pTabFn1), static_cast<CKeyPage*>(m_pTabFn2)}) {
    page->m_pImage = &m_image;
    page->m_hViewWnd = formWnd;
    for (CCustomButton& key : page->m_keys) key.m_hNotifyWnd = formWnd;
  }
  // Only the Default page is given the FN pages.
  m_pTabDefault->m_pTabFn1 = m_pTabFn1;
  m_pTabDefault->m_pTabFn2 = m_pTabFn2;
  m_pTabMouse = m_tabViews.m_pTabMouse.get();
  m_pTabCustomData = m_tabViews.m_pTabCustomData.get();
  m_pTabLockKeys = m_tabViews.m_pTabLockKeys.get();
  m_pTabPin = m_tabViews.m_pTabPin.get();
  m_pTabPwm = m_tabViews.m_pTabPwm.get();
  m_pTabLed = m_tabViews.m_pTabLed.get();
  m_pTabPin->m_editNewPin.SetWindowText(DefaultPinText());

  for (int ms = 1; ms <= kDebounceChoices; ++ms) m_comboDebounce.AddString(QStringLiteral("%1 ms").arg(ms));
  // The starting choice is an index, not a millisecond value: index k shows k+1 ms.
  m_comboDebounce.SetCurSel(chip::DEFAULT_DEBOUNCE_INDEX);
}

void EditorForm::OnBnClickedPinDefault() { m_editPin.SetWindowText(DefaultPinText()); }

void EditorForm::OnDefaultLayerMirrored() {
  if (m_pTabDefault) m_pTabDefault->UpdateAllKeys();
}

void EditorForm::RelabelKeyPages() {
  // The null checks let this run before InitializeForm has cached the pages.
  for (CKeyPage* page :
       {static_cast<CKeyPage*>(m_pTabDefault), static_cast<CKeyPage*>(m_pTabFn1), static_cast<CKeyPage*>(m_pTabFn2)})
    if (page) page->UpdateAllKeys();
}
