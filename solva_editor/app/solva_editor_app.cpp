#include "solva_editor/app/solva_editor_app.h"

#include <QGuiApplication>

#include "platform/ui/docview/doc_template.h"
#include "solva_editor/app/about_dlg.h"
#include "solva_editor/app/command_ids.h"
#include "solva_editor/app/editor_resources.h"
#include "solva_editor/app/main_frame.h"
#include "solva_editor/app/solva_editor_doc.h"
#include "solva_editor/app/solva_editor_view.h"
#include "solva_editor/app/toolbar_images.h"
#include "solva_editor/device/chip_turn_wait.h"

namespace {

// The application id names the desktop entry the program is installed with.
const QString kAppId = QStringLiteral("SOLVAEditor.AppID.NoVersion");
const QString kRegistryKey = QStringLiteral("Vom lokalen Anwendungs-Assistenten generierte Anwendungen");

}  // namespace

CSOLVAEditorApp::CSOLVAEditorApp() : CWinAppEx(TRUE) {
  MapCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
}

CSOLVAEditorApp::~CSOLVAEditorApp() = default;

BOOL CSOLVAEditorApp::InitInstance() {
  CWinAppEx::InitInstance();
  QGuiApplication::setDesktopFileName(kAppId);
  QGuiApplication::setWindowIcon(ApplicationIcon());
  SetRegistryKey(kRegistryKey);
  LoadStdProfileSettings(4);
  RegisterEditorResources();
  // A chip that another program holds is waited for a few seconds, not for
  // as long as the other wants with a frozen window.
  UseEditorChipTurnWait();

  AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CSOLVAEditorDoc), RUNTIME_CLASS(CMainFrame),
                                        RUNTIME_CLASS(CSOLVAEditorView)));
  CCommandLineInfo commandLine;
  ParseCommandLine(commandLine);
  if (!ProcessShellCommand(commandLine)) return FALSE;

  m_pMainWnd->ShowWindow(SW_SHOW);
  // Dropped files are not taken: opening one would start the view a second time.
  return TRUE;
}

int CSOLVAEditorApp::ExitInstance() { return CWinAppEx::ExitInstance(); }

void CSOLVAEditorApp::OnAppAbout() {
  CAboutDlg about;
  about.DoModal();
}
