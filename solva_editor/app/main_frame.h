// CMainFrame: the editor's main window with its toolbar of nine commands and
// its status bar of seven panes: the message pane, the key position, the
// program version, the CAP, NUM and SCRL lock states and a last pane that
// fills the bar up to 50 pixels from its right end.
#pragma once

#include "platform/ui/docview/frame_wnd.h"
#include "platform/ui/docview/status_bar.h"
#include "platform/ui/docview/tool_bar.h"

class CMainFrame : public CFrameWndEx {
 public:
  CMainFrame();
  ~CMainFrame() override;

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnUpdateFrameTitle(BOOL addToTitle) override;
  void RecalcLayout(BOOL notify = TRUE) override;
  // The window's place and size are kept in the settings when it closes and
  // given back when it is next shown.
  void OnClose() override;
  void ActivateFrame(int cmdShow = -1) override;

  CMFCToolBar m_wndToolBar;
  CMFCStatusBar m_wndStatusBar;
  bool m_bPanesReady = false;

 private:
  bool m_bPlacementRestored = false;

  // Pane 6 := the bar's client width less the widths of panes 0 to 5 and 50
  // pixels, never below 0.
  void UpdateLastPaneWidth();
};

// The width of the last pane for a bar of clientWidth whose first six panes
// take panesWidth pixels: what is left but 50 pixels, never below 0.
int LastPaneWidth(int clientWidth, int panesWidth);
