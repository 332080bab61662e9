/*
 * Builds the main window's toolbar and seven-pane status bar, keeps the last pane sized to fill
 * the bar, and saves and restores the window geometry through the application profile. OnCreate
 * sizes panes 0 to 2 and writes the file version into pane 2. It then sizes pane 6 once before
 * setting m_bPanesReady, and from then on every RecalcLayout resizes pane 6 as well. The geometry
 * is written on close under Workspace/MainFrame and read back only on the first ActivateFrame.
 */
#include "solva_editor/app/main_frame.h"

#include <QByteArray>
#include <QWidget>
#include <algorithm>

#include "chip/trace.h"
#include "platform/ui/docview/string_table.h"
#include "platform/ui/docview/win_app.h"
#include "platform/ui/win32/sys_colors.h"
#include "solva_editor/app/command_ids.h"
#include "solva_editor/app/version_info.h"

namespace {

// The status bar's panes, in order.
const UINT kIndicators[] = {
    ID_SEPARATOR,           // 0: the message pane
    ID_INDICATOR_POSITION,  // 1: the key under the mouse
    ID_INDICATOR_VERSION,   // 2: the program version
    ID_INDICATOR_CAPS,     ID_INDICATOR_NUM, ID_INDICATOR_SCRL,
    ID_INDICATOR_FILL,  // 6: fills the bar
};
// Index of ID_INDICATOR_FILL in kIndicators; the panes before it are summed to size it.
constexpr int kLastPane = 6;
constexpr int kRightGap = 50;  // pixels left free at the bar's right end
const QString kWorkspaceSection = QStringLiteral("Workspace");
const QString kPlacementEntry = QStringLiteral("MainFrame");

}  // namespace

// Example: a 900-pixel bar whose first six panes take 700 gives 150; if they take 880 the result
// would be -30 and is clamped to 0.
int LastPaneWidth(int clientWidth, int panesWidth) { return std::max(0, clientWidth - panesWidth - kRightGap); }

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CFrameWndEx::PreCreateWindow(cs)) return FALSE;
  // The base style is replaced, not combined, so the window gets exactly this set.
  cs.style = WS_OVERLAPPED | WS_CAPTION | FWS_ADDTOTITLE | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_SYSMENU;
  return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT cs) {
  if (CFrameWndEx::OnCreate(cs) == -1) return -1;
  // Failing to make either bar returns -1, which ends the frame's creation.
  if (!m_wndToolBar.CreateEx(
          this, TBSTYLE_FLAT,
          WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC,
          CRect(1, 1, 1, 1), AFX_IDW_TOOLBAR) ||
      !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
    return -1;
  if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR)) return -1;
  m_wndStatusBar.SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators)));
  SetMessageText(AFX_IDS_IDLEMESSAGE);  // the message pane when idle: "Bereit"
  // The toolbar stays docked at the top: the window layer's bars do not float.

  m_wndStatusBar.SetPaneInfo(0, ID_SEPARATOR, 0, 200);
  // Panes 0 to 2 get fixed widths of 200, 150 and 150, and the lock panes keep their own widths.
  m_wndStatusBar.SetPaneInfo(1, ID_INDICATOR_POSITION, 0, 150);
  m_wndStatusBar.SetPaneInfo(2, ID_INDICATOR_VERSION, 0, 150);
  const CVersionInfo version;
  // Pane 2 shows the file version from CVersionInfo in place of the 20 spaces in the string table.
  m_wndStatusBar.SetPaneText(2, version.GetFileVersion(), TRUE);
  m_wndStatusBar.SetPaneBackgroundColor(2, GetSysColor(COLOR_BTNFACE), TRUE);
  // This layout runs while m_bPanesReady is still false, so the override skips the fill pane, and
  // it is sized once explicitly below.
  RecalcLayout();
  UpdateLastPaneWidth();
  m_bPanesReady = true;
  return 0;
}

// The title is always the application name alone; the argument is ignored, so no document name is
// added.
void CMainFrame::OnUpdateFrameTitle(BOOL) {
  QString title;
  LoadString(title, AFX_IDS_APP_TITLE);
  SetWindowText(title);
}

void CMainFrame::RecalcLayout(BOOL notify) {
  CFrameWndEx::RecalcLayout(notify);
  // X11 has no end-of-move event: the last pane follows every resize.
  if (m_bPanesReady) UpdateLastPaneWidth();
}

void CMainFrame::OnClose() {
  CWinApp* app = AfxGetApp();
  // The geometry is saved only when both the application and the widget exist.
  if (app && GetWidget()) app->WriteProfileBinary(kWorkspaceSection, kPlacementEntry, GetWidget()->saveGeometry());
  CFrameWndEx::OnClose();
}

void CMainFrame::ActivateFrame(int cmdShow) {
  QByteArray placement;
  CWinApp* app = AfxGetApp();
  // Placement is restored at most once, at the first activation, whether or not anything was
  // saved; later calls only show the frame.
  if (!m_bPlacementRestored && app && GetWidget() &&
      app->GetProfileBinary(kWorkspaceSection, kPlacementEntry, placement))
    GetWidget()->restoreGeometry(placement);
  m_bPlacementRestored = true;
  CFrameWndEx::ActivateFrame(cmdShow);
}

void CMainFrame::UpdateLastPaneWidth() {
  CRect client;
  m_wndStatusBar.GetClientRect(&client);
  int sum = 0;
  // Sums the current widths of panes 0 to 5.
  for (int pane = 0; pane < kLastPane; ++pane) {
    CRect rect;
    m_wndStatusBar.GetItemRect(pane, &rect);
    sum += rect.Width();
  }
  chip::trace_number(sum, "Width: ");
  m_wndStatusBar.SetPaneInfo(kLastPane, ID_INDICATOR_FILL, 0, LastPaneWidth(client.Width(), sum));
}
