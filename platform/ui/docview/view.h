// CView: the window inside a frame that shows a document. The frame makes it as
// its client (child id AFX_IDW_PANE_FIRST) while the frame is being created;
// OnInitialUpdate runs once, after the frame is complete. Commands that reach
// the view and are not in its map go on to its document. Views are made with
// new (by the template) and delete themselves when their window is gone.
#pragma once

#include "platform/ui/docview/doc_template.h"
#include "platform/ui/win32/create_struct.h"
#include "platform/ui/window/wnd.h"

class CDocument;
class CFrameWnd;

class CView : public CWnd {
 public:
  CView();
  ~CView() override;

  CDocument* GetDocument() const { return m_pDocument; }
  CFrameWnd* GetParentFrame() const;

  // Creates the view's window as a child of parent; context names the document.
  virtual BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id, CCreateContext* context);
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

  // After the frame is complete, once per view. The default calls OnUpdate.
  virtual void OnInitialUpdate();
  // The document changed (sender: the view that changed it, or null).
  virtual void OnUpdate(CView* sender, LPARAM hint, CCmdTarget* hintObject);

  // Own map first, then the document's.
  BOOL OnCmdMsg(UINT id, int code, void* extra = nullptr, AFX_CMDHANDLERINFO* handlerInfo = nullptr) override;
  void PostNcDestroy() override;

 protected:
  // The widget of the view's window, made in `parent` (a plain window unless a
  // view says otherwise).
  virtual QWidget* NewViewWindow(QWidget* parent);

  CDocument* m_pDocument = nullptr;

 private:
  friend class CDocument;
  bool m_bInitialUpdateDone = false;
};
