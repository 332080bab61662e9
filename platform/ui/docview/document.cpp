/*
 * Implements the document's default behaviour: a new document clears its contents and path, an
 * opened one is read through Serialize after DeleteContents, and closing destroys each distinct
 * frame that holds one of its views. The document and its views point at each other: AddView and
 * RemoveView set and clear the view's back pointer. The destructor clears every remaining back
 * pointer before removing the document from its template, if it has one.
 */
#include "platform/ui/docview/document.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/ui/dialogs/prompt.h"
#include "platform/ui/docview/doc_template.h"
#include "platform/ui/docview/frame_wnd.h"
#include "platform/ui/docview/view.h"

CDocument::~CDocument() {
  for (CView* view : m_views) view->m_pDocument = nullptr;
  if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

BOOL CDocument::OnNewDocument() {
  DeleteContents();
  m_strPathName.clear();
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnOpenDocument(const QString& path) {
  QFile file(path);
  // A file that cannot be opened leaves the current contents untouched, because DeleteContents
  // runs only after the open succeeds.
  if (!file.open(QIODevice::ReadOnly)) {
    ReportFileNotOpened(path);
    return FALSE;
  }
  DeleteContents();
  CArchive archive(&file, CArchive::load);
  Serialize(archive);
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CDocument::ReportFileNotOpened(const QString& path) {
  AfxMessageBox(QStringLiteral("%1\nThe file cannot be opened.").arg(QFileInfo(path).fileName()), MB_OK | MB_ICONERROR);
}

void CDocument::Serialize(CArchive&) {}

void CDocument::DeleteContents() {}

BOOL CDocument::CanCloseFrame(CFrameWnd*) { return TRUE; }

void CDocument::OnCloseDocument() {
  // Each frame showing the document goes; the document goes with the last view.
  std::vector<CFrameWnd*> frames;
  // A frame holding two views of the document is listed once, so each frame is destroyed once.
  for (CView* view : m_views)
    if (CFrameWnd* frame = view->GetParentFrame();
        frame && std::find(frames.begin(), frames.end(), frame) == frames.end())
      frames.push_back(frame);
  for (CFrameWnd* frame : frames) frame->DestroyWindow();
}

void CDocument::SetTitle(const QString& title) { m_strTitle = title; }

void CDocument::SetPathName(const QString& path) {
  m_strPathName = path;
  SetTitle(QFileInfo(path).fileName());
}

void CDocument::AddView(CView* view) {
  // Adding a view twice is ignored, so a view is never updated twice per change.
  if (std::find(m_views.begin(), m_views.end(), view) != m_views.end()) return;
  m_views.push_back(view);
  view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view) {
  m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
  if (view->m_pDocument == this) view->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint) {
  // The loop runs over a copy, so an OnUpdate that adds or removes views cannot invalidate it.
  const std::vector<CView*> views = m_views;
  for (CView* view : views)
    if (view != sender) view->OnUpdate(sender, hint, nullptr);
}
