/*
 * Handles CView's window, its link to its document and its lifetime. Create makes the widget and
 * joins the view to the context's document. WM_INITIALUPDATE runs OnInitialUpdate at most once,
 * and the destructor detaches the view from its frame and its document.
 */
#include "platform/ui/docview/view.h"

#include <QWidget>

#include "platform/ui/docview/document.h"
#include "platform/ui/docview/frame_wnd.h"
#include "platform/ui/win32/afx_ids.h"
#include "platform/ui/window/native_window_internal.h"

CView::CView() {
  MapMessage(WM_INITIALUPDATE, [this](WPARAM, LPARAM) {
    if (!m_bInitialUpdateDone) {
      m_bInitialUpdateDone = true;
      OnInitialUpdate();
    }
    return LRESULT{0};
  });
}

CView::~CView() {
  CFrameWnd::ForgetView(this);
  CDocument* doc = m_pDocument;
  if (!doc) return;
  doc->RemoveView(this);
  // When the last view goes, it deletes an auto-delete document.
  if (doc->Views().empty() && doc->m_bAutoDelete) delete doc;
}

// Returns the nearest CFrameWnd among the ancestors, passing over any other windows in between.
CFrameWnd* CView::GetParentFrame() const {
  for (CWnd* parent = GetParent(); parent; parent = parent->GetParent())
    if (auto* frame = dynamic_cast<CFrameWnd*>(parent)) return frame;
  return nullptr;
}

QWidget* CView::NewViewWindow(QWidget* parent) { return new ui::NativeWnd<QWidget>(parent); }

BOOL CView::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CView::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id, CCreateContext* context) {
  CREATESTRUCT cs;
  cs.style = style | WS_CHILD;
  cs.x = rect.left;
  cs.y = rect.top;
  cs.cx = rect.Width();
  cs.cy = rect.Height();
  cs.hMenu = id;
  cs.hwndParent = parent ? parent->m_hWnd : nullptr;
  cs.lpCreateParams = context;
  // PreCreateWindow may change cs, and the window is made from cs rather than from the arguments.
  // If it returns FALSE, no window is made.
  if (!PreCreateWindow(cs)) return FALSE;
  const auto make = [this](QWidget* in) { return NewViewWindow(in); };
  if (!CreateWidget(make, cs.lpszName, cs.style, CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy), parent, cs.hMenu))
    return FALSE;
  // The view joins the document only after its window exists, so a failed creation leaves the
  // document unchanged.
  if (context && context->m_pCurrentDoc) context->m_pCurrentDoc->AddView(this);
  return TRUE;
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, CCmdTarget*) { Invalidate(TRUE); }

BOOL CView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
  if (CWnd::OnCmdMsg(id, code, extra, handlerInfo)) return TRUE;
  return m_pDocument && m_pDocument->OnCmdMsg(id, code, extra, handlerInfo);
}

void CView::PostNcDestroy() { delete this; }
