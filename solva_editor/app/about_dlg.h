// CAboutDlg: the "Info about solva_editor" box with the program's version.
#pragma once

#include "platform/ui/dialogs/dialog.h"

// Dialog 100 as the box is laid out.
ui::DialogTemplate AboutDialogTemplate();

class CAboutDlg : public CDialogEx {
 public:
  CAboutDlg();
  ~CAboutDlg() override;

  BOOL OnInitDialog() override;
};
