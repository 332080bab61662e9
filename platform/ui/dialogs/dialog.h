// Dialogs built from a DialogTemplate: modal (DoModal returns the EndDialog code)
// or modeless (Create; a WS_CHILD template makes a child page). OnInitDialog runs
// once the controls exist; DoDataExchange binds and exchanges control values
// through UpdateData. The dialog manager's keyboard handling (Tab, Shift+Tab,
// Enter, Esc) is IsDialogMessage, reached through PreTranslateMessage; Qt's own
// default-button and Esc handling is switched off.
#pragma once

#include "platform/ui/dialogs/dialog_template.h"
#include "platform/ui/window/wnd.h"

class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}
  CWnd* m_pDlgWnd;
  BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
};

// Binds control `id` of the dialog to `control` (once).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);

class CDialog : public CWnd {
 public:
  explicit CDialog(const ui::DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
  ~CDialog() override;

  // Runs the dialog modally; its owner is the given parent, else the dialog that
  // runs now, else the main window. It opens centred over the given parent's
  // window; made without a parent, over the application's active window, or the
  // screen when none is active. Returns the code given to EndDialog (-1 when
  // the window could not be made).
  virtual int DoModal();
  // Creates the dialog modeless, as a child of parent for a WS_CHILD template;
  // a top-level one opens centred as a modal one does.
  BOOL Create(CWnd* parent = nullptr);
  // The same, named by its template id as a dialog resource is: FALSE when the
  // id is not the one of this dialog's template.
  BOOL Create(UINT nIDTemplate, CWnd* parent);
  void EndDialog(int result);

  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();

  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL IsDialogMessage(MSG* msg);

  const ui::DialogTemplate& Template() const { return m_template; }

 protected:
  virtual void DoDataExchange(CDataExchange* dx);

  CWnd* m_pParentWnd;

 private:
  // A top-level dialog opens centred over centreOver's window (null: the screen).
  BOOL CreateDialogWindow(CWnd* parentOrOwner, QWidget* centreOver);
  void InitDialog();
  BOOL MoveFocusToNextTabStop(QWidget* from, bool forward);

  ui::DialogTemplate m_template;
  int m_nModalResult = -1;
  bool m_bEnded = false;
};

class CDialogEx : public CDialog {
 public:
  using CDialog::CDialog;
};
