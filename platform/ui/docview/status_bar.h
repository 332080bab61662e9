// Status bars: a row of panes along the bottom of a frame. SetIndicators makes
// one pane per id: ID_SEPARATOR (0) is the message pane, which stretches; any
// other id starts with its string resource as text and as wide as that text.
// SetPaneInfo sets a pane's id, style and width (pixels, the pane's whole
// rectangle); the panes stand side by side from the left, a SBPS_STRETCH pane
// taking what the others leave. A pane with SBPS_DISABLED shows no text.
//
// The frame's message pane is the status bar's window text (SetMessageText):
// the idle message, or a command's prompt. When the frame falls idle each pane
// with an id runs that id's update handler; the bar's own keep the CAP, NUM
// and SCRL panes (ID_INDICATOR_CAPS...) enabled exactly while that lock is on,
// and blank where the display does not tell, unless the frame handles them.
#pragma once

#include <vector>

#include "platform/ui/docview/control_bar.h"
#include "platform/ui/win32/afx_ids.h"

inline constexpr UINT SBPS_NORMAL = 0x0000;
inline constexpr UINT SBPS_NOBORDERS = 0x0100;
inline constexpr UINT SBPS_POPOUT = 0x0200;
inline constexpr UINT SBPS_DISABLED = 0x04000000;
inline constexpr UINT SBPS_STRETCH = 0x08000000;

class QLabel;

class CStatusBar : public CControlBar {
 public:
  BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT id = AFX_IDW_STATUS_BAR);
  BOOL SetIndicators(const UINT* ids, int count);

  int GetCount() const;
  int CommandToIndex(UINT id) const;  // -1 when no pane has the id
  UINT GetItemID(int index) const;
  void GetItemRect(int index, CRect* rect) const;

  void SetPaneInfo(int index, UINT id, UINT style, int width);
  void GetPaneInfo(int index, UINT& id, UINT& style, int& width) const;
  UINT GetPaneStyle(int index) const;
  void SetPaneStyle(int index, UINT style);
  BOOL SetPaneText(int index, const QString& text, BOOL update = TRUE);
  QString GetPaneText(int index) const;
  // The label that shows pane index (for tests and accessibility).
  QLabel* GetPaneLabel(int index) const;

  int CalcFixedHeight(int width) const override;
  void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
};

class CMFCStatusBar : public CStatusBar {
 public:
  // The pane's background; (COLORREF)-1 gives it back its default.
  void SetPaneBackgroundColor(int index, COLORREF color = static_cast<COLORREF>(-1), BOOL update = TRUE);
};
