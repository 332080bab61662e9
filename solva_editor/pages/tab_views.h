// CTabViews: the view's tab control with its nine pages. It owns the page
// objects (made at construction, windowless until the view creates them), one
// typed member each, and shows the page of the selected tab in the area below
// the tab strip, however the tab was chosen: a click gives the new page the
// keyboard focus, a choice by the keyboard leaves the focus on the tab control.
// One table (m_tabs) gives each tab its text and its page, so the order of the
// tabs cannot part a text from its page.
#pragma once

#include <array>
#include <memory>

#include "platform/ui/controls/tab_ctrl.h"
#include "platform/ui/dialogs/dialog.h"

class CTabDefault;
class CTabFn1;
class CTabFn2;
class CTabMouse;
class CTabCustomData;
class CTabLockKeys;
class CTabPin;
class CTabPwm;
class CTabLed;

class CTabViews : public CTabCtrl {
 public:
  static constexpr int kPageCount = 9;

  // A tab: the text it shows and the page it stands for.
  struct Tab {
    const char* text;
    CDialog* page;
  };

  CTabViews();
  ~CTabViews() override;

  // The page rectangle below tab 0, given to every page; the page of the
  // current selection is shown, every other one hidden.
  void LayoutPages();
  // The selection changed (TCN_SELCHANGE): the selected tab's page is shown.
  void OnSelChange();

  // The page of tab index, as the tab control's own code needs it.
  CDialog* Page(int index) const { return m_tabs[static_cast<std::size_t>(index)].page; }
  const char* TabText(int index) const { return m_tabs[static_cast<std::size_t>(index)].text; }

  bool m_bLayoutReady = false;
  int m_nCurrent = 0;
  int m_nPages = kPageCount;
  std::unique_ptr<CTabDefault> m_pTabDefault;
  std::unique_ptr<CTabFn1> m_pTabFn1;
  std::unique_ptr<CTabFn2> m_pTabFn2;
  std::unique_ptr<CTabMouse> m_pTabMouse;
  std::unique_ptr<CTabCustomData> m_pTabCustomData;
  std::unique_ptr<CTabLockKeys> m_pTabLockKeys;
  std::unique_ptr<CTabPin> m_pTabPin;
  std::unique_ptr<CTabPwm> m_pTabPwm;
  std::unique_ptr<CTabLed> m_pTabLed;

 protected:
  void OnLButtonDown(UINT flags, CPoint point);
  void OnSize(UINT type, int cx, int cy);

 private:
  // Hides page m_nCurrent and shows page index in its place; false when index
  // is the current page already or names none.
  bool SwitchTo(int index);

  // The tabs in their order. A page that is gone is no tab's page any more.
  std::array<Tab, kPageCount> m_tabs;
};
