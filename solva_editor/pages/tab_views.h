// CTabViews: the view's tab control with its nine pages. It owns the page
// objects (made at construction, windowless until the view creates them) and
// shows the page of the selected tab in the area below the tab strip, however
// the tab was chosen: a click gives the new page the keyboard focus, a choice
// by the keyboard leaves the focus on the tab control.
#pragma once

#include <array>
#include <memory>

#include "platform/ui/dialog.h"
#include "platform/ui/tab_ctrl.h"

class CTabViews : public CTabCtrl {
 public:
  static constexpr int kPageCount = 9;

  CTabViews();
  ~CTabViews() override;

  // The page rectangle below tab 0, given to every page; the page of the
  // current selection is shown, every other one hidden.
  void LayoutPages();
  // The selection changed (TCN_SELCHANGE): the selected tab's page is shown.
  void OnSelChange();

  CDialog* Page(int index) const { return m_pPages[static_cast<std::size_t>(index)].get(); }

  bool m_bLayoutReady = false;
  int m_nCurrent = 0;
  int m_nPages = kPageCount;
  std::array<std::unique_ptr<CDialog>, kPageCount> m_pPages;

 protected:
  void OnLButtonDown(UINT flags, CPoint point);
  void OnSize(UINT type, int cx, int cy);

 private:
  // Hides page m_nCurrent and shows page index in its place; false when index
  // is the current page already or names none.
  bool SwitchTo(int index);
};
