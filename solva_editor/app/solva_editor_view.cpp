/*
 * Wires the editor's one form view to the framework. Each toolbar and menu command id is routed to
 * a handler, and each id's enable state is read from an int flag of the view. WM_KEYINFO from the
 * key buttons becomes either a status bar update or a Default-layer mirror notice. Construction
 * maps all commands and messages, and OnInitialUpdate then fits the frame and passes the window
 * handle to InitializeForm. Destroying the view stops key tracking before default destruction
 * runs.
 */
#include "solva_editor/app/solva_editor_view.h"

#include "solva_editor/app/command_ids.h"
#include "solva_editor/app/main_frame.h"
#include "solva_editor/controls/key_info_message.h"
#include "solva_editor/pages/tab_default.h"

CSOLVAEditorView::CSOLVAEditorView() : CFormView(ViewFormTemplate()) {
  MapCommands();
  // WM_KEYINFO carries both hover reports and Default-layer mirror notices; OnKeyInfo tells them
  // apart by wParam.
  MapMessage(WM_KEYINFO, [this](WPARAM w, LPARAM l) { return OnKeyInfo(w, l); });
}

CSOLVAEditorView::~CSOLVAEditorView() = default;

void CSOLVAEditorView::MapCommands() {
  // A toolbar id and a menu id for the same action map to one handler, so either entry point does
  // the same work.
  MapCommand(ID_NEW_PROJECT, [this] { OnNewProject(); });
  MapCommand(ID_FILE_NEW_PROJECT, [this] { OnNewProject(); });
  MapCommand(ID_OPEN_PROJECT, [this] { OnOpenProject(); });
  MapCommand(ID_FILE_OPEN_PROJECT, [this] { OnOpenProject(); });
  MapCommand(ID_SAVE_PROJECT, [this] { OnSaveProject(); });
  MapCommand(ID_FILE_SAVE_AS, [this] { OnSaveProject(); });
  MapCommand(ID_WRITE_DATA, [this] { OnWriteData(); });
  MapCommand(ID_READ_DEVICE_DATA, [this] { OnReadDeviceData(); });
  MapCommand(ID_FUNCTIONS_READ, [this] { OnReadDeviceData(); });
  MapCommand(ID_ERASE_DEVICE, [this] { OnEraseDevice(); });
  MapCommand(ID_FUNCTIONS_ERASE, [this] { OnEraseDevice(); });
  MapCommand(ID_DEVICE_INFO, [this] { OnDeviceInfo(); });
  MapCommand(ID_HOT_TRACK_KEYS, [this] { OnHotTrackKeys(); });
  MapCommand(ID_SET_MACROS, [this] { OnSetMacros(); });
  // The pin button is mapped by control id and notification code, so only its click runs
  // OnBnClickedPinDefault.
  MapCommand(IDC_PIN_DEFAULT, BN_CLICKED, [this] { OnBnClickedPinDefault(); });
  MapCommand(ID_FILE_EXIT_EDITOR, [this] { OnFileExit(); });

  // A command reached from the toolbar and from the menu is one command:
  // both ids follow the same enable state.
  const std::pair<UINT, int CSOLVAEditorView::*> flags[] = {
      {ID_NEW_PROJECT, &CSOLVAEditorView::m_bEnableNew},
      {ID_FILE_NEW_PROJECT, &CSOLVAEditorView::m_bEnableNew},
      {ID_OPEN_PROJECT, &CSOLVAEditorView::m_bEnableOpen},
      {ID_FILE_OPEN_PROJECT, &CSOLVAEditorView::m_bEnableOpen},
      {ID_SAVE_PROJECT, &CSOLVAEditorView::m_bEnableSave},
      {ID_FILE_SAVE_AS, &CSOLVAEditorView::m_bEnableSave},
      {ID_WRITE_DATA, &CSOLVAEditorView::m_bEnableWrite},
      {ID_READ_DEVICE_DATA, &CSOLVAEditorView::m_bEnableRead},
      {ID_FUNCTIONS_READ, &CSOLVAEditorView::m_bEnableRead},
      {ID_ERASE_DEVICE, &CSOLVAEditorView::m_bEnableErase},
      {ID_FUNCTIONS_ERASE, &CSOLVAEditorView::m_bEnableErase},
      {ID_DEVICE_INFO, &CSOLVAEditorView::m_bEnableInfo},
      {ID_SET_MACROS, &CSOLVAEditorView::m_bEnableMacros},
      {ID_HOT_TRACK_KEYS, &CSOLVAEditorView::m_bEnableHotTrack},
  };
  // id and flag are copied into each lambda because the array is local and ends when MapCommands
  // returns.
  for (const auto& [id, flag] : flags)
    MapUpdateCommandUI(id, [this, id = id, flag = flag](CCmdUI* ui) {
      // Only the value 1 enables; a flag of 0 or any other value leaves the command grey.
      ui->Enable(this->*flag == 1);
      // Hot track keys shows pressed while the tracking runs.
      if (id == ID_HOT_TRACK_KEYS) ui->SetCheck(IsHotTracking() ? 1 : 0);
    });
  // A view that goes away ends a running key tracking: the loop stops after
  // its pass and switches the chip's reports off.
  MapMessage(WM_DESTROY, [this](WPARAM, LPARAM) {
    // Called before Default so the tracking ends while the window and its controls still exist.
    StopHotTracking();
    return Default();
  });

  // Only TCN_SELCHANGE from IDC_TAB_VIEWS is handled here; m_tabViews follows the new selection.
  MapNotify(TCN_SELCHANGE, IDC_TAB_VIEWS, [this](NMHDR*, LRESULT* result) {
    m_tabViews.OnSelChange();
    *result = 0;
  });
}

void CSOLVAEditorView::DoDataExchange(CDataExchange* pDX) {
  CFormView::DoDataExchange(pDX);
  // BindControls runs after the base exchange on every DoDataExchange call.
  BindControls(pDX);
}

void CSOLVAEditorView::OnInitialUpdate() {
  CFormView::OnInitialUpdate();
  // The frame's layout is recalculated first so that ResizeParentToFit measures against the
  // current bars; TRUE lets the frame only shrink to the form.
  if (CFrameWnd* frame = GetParentFrame()) frame->RecalcLayout();
  ResizeParentToFit(TRUE);

  // InitializeForm gets the real window handle, so it runs after the base update has set the form
  // up.
  InitializeForm(GetSafeHwnd());
}

LRESULT CSOLVAEditorView::OnKeyInfo(WPARAM wParam, LPARAM lParam) {
  // For a hover, lParam is the key index 16 * Y + X: index 35 stands for X 3, Y 2, and
  // KeyPositionText turns it into pane 1's text.
  if (wParam == KEYINFO_HOVER) {
    // Without a CMainFrame as the main window, the hover report is dropped.
    if (auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
      frame->m_wndStatusBar.SetPaneText(1, KeyPositionText(static_cast<int>(lParam)), TRUE);
  } else if (wParam == KEYINFO_MIRROR) {
    OnDefaultLayerMirrored();
  }
  // Any other wParam is ignored, and the answer is 0 in every case.
  return 0;
}

void CSOLVAEditorView::OnFileExit() {
  // The same way as the frame's close box.
  if (CWnd* frame = AfxGetMainWnd()) frame->SendMessage(WM_CLOSE);
}
