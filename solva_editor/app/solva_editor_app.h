// CSOLVAEditorApp: the application object, theApp. InitInstance makes the one
// document, the main frame and the form view from resource 128 and shows the
// frame; the settings (window placement, toolbar state) live under the
// profile key "Vom lokalen Anwendungs-Assistenten generierte Anwendungen".
#pragma once

#include "platform/ui/docview/win_app.h"

class CSOLVAEditorApp : public CWinAppEx {
 public:
  CSOLVAEditorApp();
  ~CSOLVAEditorApp() override;

  BOOL InitInstance() override;
  int ExitInstance() override;

  void OnAppAbout();
};

extern CSOLVAEditorApp theApp;
