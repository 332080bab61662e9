// CControlBar: a bar along an edge of a frame (toolbar, status bar). The frame's
// RecalcLayout stacks the bars with CBRS_TOP below the menu bar and the bars
// with CBRS_BOTTOM along the bottom, in the order they were made, and gives the
// view what is left.
#pragma once

#include "platform/ui/window/wnd.h"

class CFrameWnd;

class CControlBar : public CWnd {
 public:
  // The bar's height at the frame's width.
  virtual int CalcFixedHeight(int width) const;
  DWORD GetBarStyle() const { return m_dwBarStyle; }
  void SetBarStyle(DWORD style) { m_dwBarStyle = style; }
  // The frame the bar belongs to.
  CFrameWnd* GetDockingFrame() const;
  // Brings the bar's elements up to date from their update handlers.
  virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler);

 protected:
  DWORD m_dwBarStyle = 0;
};
