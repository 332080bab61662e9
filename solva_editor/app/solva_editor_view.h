// CSOLVAEditorView: the editor's one view, form 101, and the owner of what the
// user edits (EditorForm). Every toolbar and menu command but "&Info
// about..." comes here. Pane 1 of the frame's status bar shows the key the
// mouse rests on, which the key buttons report with WM_KEYINFO.
#pragma once

#include "platform/ui/docview/form_view.h"
#include "solva_editor/app/editor_form.h"

class CSOLVAEditorView : public CFormView, public EditorForm {
 public:
  enum { IDD = 101 };

  CSOLVAEditorView();
  ~CSOLVAEditorView() override;

  void OnInitialUpdate() override;

  void OnFileExit();

  LRESULT OnKeyInfo(WPARAM wParam, LPARAM lParam);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void MapCommands();
};
