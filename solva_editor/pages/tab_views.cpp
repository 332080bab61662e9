/*
 * Owns the nine settings pages and keeps the selected tab's page shown and sized below the tab
 * strip. Clicks and size changes arrive through mapped messages, selection changes through
 * OnSelChange; all switching goes through SwitchTo, which hides the old page, shows the new one
 * and calls LayoutPages.
 */
#include "solva_editor/pages/tab_views.h"

#include "solva_editor/pages/tab_custom_data.h"
#include "solva_editor/pages/tab_default.h"
#include "solva_editor/pages/tab_fn1.h"
#include "solva_editor/pages/tab_fn2.h"
#include "solva_editor/pages/tab_led.h"
#include "solva_editor/pages/tab_lock_keys.h"
#include "solva_editor/pages/tab_mouse.h"
#include "solva_editor/pages/tab_pin.h"
#include "solva_editor/pages/tab_pwm.h"

// m_tabs is declared after the page pointers, so they exist before its entries take their
// addresses.
CTabViews::CTabViews()
    : m_pTabDefault(std::make_unique<CTabDefault>()),
      m_pTabFn1(std::make_unique<CTabFn1>()),
      m_pTabFn2(std::make_unique<CTabFn2>()),
      m_pTabMouse(std::make_unique<CTabMouse>()),
      m_pTabCustomData(std::make_unique<CTabCustomData>()),
      m_pTabLockKeys(std::make_unique<CTabLockKeys>()),
      m_pTabPin(std::make_unique<CTabPin>()),
      m_pTabPwm(std::make_unique<CTabPwm>()),
      m_pTabLed(std::make_unique<CTabLed>()),
      m_tabs{{{"Default", m_pTabDefault.get()},
              {"FN1", m_pTabFn1.get()},
              {"FN2", m_pTabFn2.get()},
              {"Mouse", m_pTabMouse.get()},
              {"Custom data", m_pTabCustomData.get()},
              {"Lock Keys", m_pTabLockKeys.get()},
              {"PIN", m_pTabPin.get()},
              {"Backlight", m_pTabPwm.get()},
              {"LED outputs", m_pTabLed.get()}}} {
  MapMessage(WM_LBUTTONDOWN, [this](WPARAM w, LPARAM l) {
    OnLButtonDown(static_cast<UINT>(w), CPoint(GET_X_LPARAM(l), GET_Y_LPARAM(l)));
    return LRESULT{0};
  });
  MapMessage(WM_SIZE, [this](WPARAM w, LPARAM l) {
    // WM_SIZE carries the new client width in the low word and the height in the high word.
    OnSize(static_cast<UINT>(w), LOWORD(static_cast<std::uintptr_t>(l)), HIWORD(static_cast<std::uintptr_t>(l)));
    return LRESULT{0};
  });
}

CTabViews::~CTabViews() {
  // The pages go first, in the order of their tabs; each tab forgets its page
  // as it goes, so the tab control's own code finds no page that is gone.
  const auto drop = [this](auto& page) {
    for (Tab& tab : m_tabs)
      if (tab.page == page.get()) tab.page = nullptr;
    page.reset();
  };
  drop(m_pTabDefault);
  drop(m_pTabFn1);
  drop(m_pTabFn2);
  drop(m_pTabMouse);
  drop(m_pTabCustomData);
  drop(m_pTabLockKeys);
  drop(m_pTabPin);
  drop(m_pTabPwm);
  drop(m_pTabLed);
  DestroyWindow();
}

void CTabViews::LayoutPages() {
  CRect client;
  GetClientRect(&client);
  CRect tab0;
  GetItemRect(0, &tab0);
  const int x = tab0.left;
  const int y = tab0.bottom + 1;
  // With a 400 by 300 client and tab 0 at left 2, bottom 22, pages sit at (2, 23) and are 395 by
  // 275.
  const int width = client.Width() - x - 3;
  const int height = client.Height() - tab0.bottom - 3;
  const int selected = GetCurSel();
  for (int i = 0; i < m_nPages; ++i) {
    CDialog* page = Page(i);
    // Pages the view has not created yet have no window and are skipped.
    if (i == selected || !page || !page->GetSafeHwnd()) continue;
    page->SetWindowPos(&wndTop, x, y, width, height, SWP_HIDEWINDOW);
  }
  // With no selection (-1) every page stays hidden.
  if (selected >= 0 && selected < m_nPages && Page(selected) && Page(selected)->GetSafeHwnd())
    Page(selected)->SetWindowPos(&wndTop, x, y, width, height, SWP_SHOWWINDOW);
}

bool CTabViews::SwitchTo(int index) {
  if (index == m_nCurrent || index < 0 || index >= m_nPages) return false;
  if (CDialog* old = Page(m_nCurrent)) old->ShowWindow(SW_HIDE);
  m_nCurrent = index;
  if (CDialog* page = Page(m_nCurrent)) page->ShowWindow(SW_SHOW);
  LayoutPages();
  return true;
}

void CTabViews::OnSelChange() {
  if (m_bLayoutReady) SwitchTo(GetCurSel());
}

void CTabViews::OnLButtonDown(UINT, CPoint) {
  const int before = m_nCurrent;
  Default();  // moves the selection to the clicked tab (and announces it)
  const int focused = GetCurFocus();
  // before is read ahead of Default, so a click on the tab already shown changes nothing and
  // leaves the focus where it was.
  if (focused == before) return;
  SwitchTo(focused);
  if (CDialog* page = Page(m_nCurrent)) page->SetFocus();
  LayoutPages();
}

void CTabViews::OnSize(UINT, int, int) {
  // Default lets the control resize itself first, so LayoutPages reads the new client and tab
  // rectangles.
  Default();
  if (m_bLayoutReady) LayoutPages();
}
