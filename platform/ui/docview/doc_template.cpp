/*
 * Makes documents and frames from runtime classes and reads document strings from the template's
 * resource. AddDocument and RemoveDocument track which template a document belongs to.
 * CSingleDocTemplate keeps one document. The first open creates the document and then the frame,
 * whose context names the view class. It then makes that frame the main window if none is set,
 * loads or starts the content, and runs the initial update. Later opens reuse the same document
 * and frame.
 */
#include "platform/ui/docview/doc_template.h"

#include "platform/ui/docview/document.h"
#include "platform/ui/docview/frame_wnd.h"
#include "platform/ui/docview/string_table.h"
#include "platform/ui/docview/view.h"
#include "platform/ui/docview/win_app.h"

CDocTemplate::CDocTemplate(UINT resourceId, const CRuntimeClass* documentClass, const CRuntimeClass* frameClass,
                           const CRuntimeClass* viewClass)
    : m_nIDResource(resourceId), m_pDocClass(documentClass), m_pFrameClass(frameClass), m_pViewClass(viewClass) {}

CDocTemplate::~CDocTemplate() = default;

BOOL CDocTemplate::GetDocString(QString& text, DocStringIndex index) const {
  QString resource;
  LoadString(resource, m_nIDResource);
  // An empty substring, including one from a missing resource, reports failure.
  text = ui::ExtractSubString(resource, index);
  return !text.isEmpty();
}

// The base template closes nothing.
void CDocTemplate::CloseAllDocuments(BOOL) {}

CDocument* CDocTemplate::CreateNewDocument() {
  CCmdTarget* object = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
  auto* doc = dynamic_cast<CDocument*>(object);
  // An object of the wrong class is deleted; a null class gives null.
  if (!doc) {
    delete object;
    return nullptr;
  }
  AddDocument(doc);
  return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* doc, CFrameWnd* other) {
  CCmdTarget* object = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
  auto* frame = dynamic_cast<CFrameWnd*>(object);
  if (!frame) {
    delete object;
    return nullptr;
  }
  CCreateContext context;
  context.m_pCurrentFrame = other;
  context.m_pCurrentDoc = doc;
  context.m_pNewViewClass = m_pViewClass;
  context.m_pNewDocTemplate = this;
  // A frame whose creation fails deletes itself (PostNcDestroy).
  if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) return nullptr;
  return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible) {
  frame->InitialUpdateFrame(doc, makeVisible);
}

void CDocTemplate::SetDefaultTitle(CDocument* doc) {
  QString title;
  // Without a docName string the title falls back to "Untitled".
  if (!GetDocString(title, docName)) title = QStringLiteral("Untitled");
  doc->SetTitle(title);
}

void CDocTemplate::AddDocument(CDocument* doc) { doc->m_pDocTemplate = this; }

void CDocTemplate::RemoveDocument(CDocument* doc) {
  // A document registered with another template is left alone.
  if (doc->m_pDocTemplate == this) doc->m_pDocTemplate = nullptr;
}

// Deletes the one document still registered, if any.
CSingleDocTemplate::~CSingleDocTemplate() { delete m_pOnlyDoc; }

void CSingleDocTemplate::AddDocument(CDocument* doc) {
  CDocTemplate::AddDocument(doc);
  m_pOnlyDoc = doc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* doc) {
  CDocTemplate::RemoveDocument(doc);
  if (m_pOnlyDoc == doc) m_pOnlyDoc = nullptr;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const QString& path, BOOL makeVisible) {
  if (CDocument* doc = m_pOnlyDoc) {
    // The one document and its frame stay; the document takes the new content
    // and its views hear OnUpdate.
    if (path.isEmpty()) {
      SetDefaultTitle(doc);
      // The default title is set before OnNewDocument, so the document can change it.
      if (!doc->OnNewDocument()) return nullptr;
    } else {
      if (!doc->OnOpenDocument(path)) return nullptr;
      // The path is set only after a successful open, so a failure leaves the old one.
      doc->SetPathName(path);
    }
    doc->UpdateAllViews(nullptr);
    for (CView* view : doc->Views())
      if (CFrameWnd* frame = view->GetParentFrame()) frame->OnUpdateFrameTitle(TRUE);
    return doc;
  }

  CDocument* doc = CreateNewDocument();
  if (!doc) return nullptr;
  // The document stays while its frame is made, even when a view made on the
  // way goes again; it is deleted here when the start fails.
  const BOOL autoDelete = doc->m_bAutoDelete;
  doc->m_bAutoDelete = FALSE;
  CFrameWnd* frame = CreateNewFrame(doc, nullptr);
  // The document's own setting is restored once the frame exists.
  doc->m_bAutoDelete = autoDelete;
  if (!frame) {
    delete doc;
    return nullptr;
  }
  CWinApp* app = AfxGetApp();
  // The first frame made becomes the main window when there is none.
  if (app && !app->m_pMainWnd) app->m_pMainWnd = frame;
  bool ok = false;
  if (path.isEmpty()) {
    SetDefaultTitle(doc);
    ok = doc->OnNewDocument();
  } else {
    ok = doc->OnOpenDocument(path);
    if (ok) doc->SetPathName(path);
  }
  if (!ok) {
    // Turned off so that destroying the view does not remove the document as well; the document is
    // then deleted once, explicitly.
    doc->m_bAutoDelete = FALSE;
    frame->DestroyWindow();  // takes the view with it
    delete doc;
    return nullptr;
  }
  // The frame gets its initial update, and is shown if asked, only after the content loaded.
  InitialUpdateFrame(frame, doc, makeVisible);
  return doc;
}
