// CFormView: a view made from a dialog template, the frame's client. Its
// controls are made from the template when the view's window is (they exist
// before OnInitialUpdate, whose base binds them through DoDataExchange), and the
// dialog keys work inside it as in a dialog (Tab and Shift+Tab between the
// controls, Enter and Esc as the OK and Cancel commands).
//
// Scrolling: the view's scroll sizes are the template's size. A view smaller
// than its template gets its own scroll bars, outside its client area, and
// WM_HSCROLL and WM_VSCROLL scroll its controls (form_view_scroll.h); a view
// that holds the template has no bars and shows the form from its top-left.
//
// Dynamic layout: a control's DialogItem::layout says how far it moves and grows,
// in per cent of the client's growth beyond the template's size (width and height
// apart, rounded down); a control never shrinks below the template's size, so a
// view smaller than its template leaves every control where the template put it
// (less the scrolled distance). Giving the view back its size gives back the
// same layout.
//
// ResizeParentToFit resizes the frame so that the view just holds the form:
// with shrinkOnly (the default) only in the directions where the view is larger.
#pragma once

#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/dialogs/dialog_template.h"
#include "platform/ui/docview/view.h"

class CFormView : public CView {
 public:
  explicit CFormView(const ui::DialogTemplate& form);

  const ui::DialogTemplate& Template() const { return m_template; }
  // The template's size in pixels.
  CSize GetTotalSize() const;

  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id, CCreateContext* context) override;
  // The base binds and fills the controls (UpdateData(FALSE)).
  void OnInitialUpdate() override;
  BOOL UpdateData(BOOL saveAndValidate = TRUE);

  void ResizeParentToFit(BOOL shrinkOnly = TRUE);

  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL IsDialogMessage(MSG* msg);

 protected:
  virtual void DoDataExchange(CDataExchange* dx);
  QWidget* NewViewWindow(QWidget* parent) override;

 private:
  ui::DialogTemplate m_template;
};
