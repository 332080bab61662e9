// Document templates: they bind a document class, a frame class and a view
// class to a resource id (the frame's menu, icon and title strings). A
// single-document template makes the one document, then the frame, whose
// creation makes the view, and then gives the view its OnInitialUpdate, once.
// A document opened later (a file dropped on the window) reuses the document
// and frame: the view hears OnUpdate, never a second OnInitialUpdate.
#pragma once

#include <QString>

#include "platform/ui/docview/runtime_class.h"
#include "platform/ui/window/cmd_target.h"

class CDocTemplate;
class CDocument;
class CFrameWnd;
class CView;
class CWnd;

// What a frame needs to make its view.
struct CCreateContext {
  const CRuntimeClass* m_pNewViewClass = nullptr;
  CDocument* m_pCurrentDoc = nullptr;
  CDocTemplate* m_pNewDocTemplate = nullptr;
  CView* m_pLastView = nullptr;
  CFrameWnd* m_pCurrentFrame = nullptr;
};

class CDocTemplate : public CCmdTarget {
 public:
  // The parts of the template's resource string ("\n"-separated).
  enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

  CDocTemplate(UINT resourceId, const CRuntimeClass* documentClass, const CRuntimeClass* frameClass,
               const CRuntimeClass* viewClass);
  ~CDocTemplate() override;

  UINT GetResourceId() const { return m_nIDResource; }
  // Part `index` of the resource string; FALSE when it is empty or missing.
  BOOL GetDocString(QString& text, DocStringIndex index) const;

  // A new document (path empty) or the document read from path; null when it
  // cannot be made, opened or shown.
  virtual CDocument* OpenDocumentFile(const QString& path, BOOL makeVisible = TRUE) = 0;
  // Closes every document of the template (their frames are destroyed).
  virtual void CloseAllDocuments(BOOL endSession);

  CDocument* CreateNewDocument();
  // The frame for doc, made from the frame class with the template's resource.
  CFrameWnd* CreateNewFrame(CDocument* doc, CFrameWnd* other);
  void InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible = TRUE);
  // The title of a new document: the docName part, else "Untitled".
  virtual void SetDefaultTitle(CDocument* doc);

  virtual void AddDocument(CDocument* doc);
  virtual void RemoveDocument(CDocument* doc);

 protected:
  UINT m_nIDResource;
  const CRuntimeClass* m_pDocClass;
  const CRuntimeClass* m_pFrameClass;
  const CRuntimeClass* m_pViewClass;
};

class CSingleDocTemplate : public CDocTemplate {
 public:
  using CDocTemplate::CDocTemplate;
  ~CSingleDocTemplate() override;

  CDocument* OpenDocumentFile(const QString& path, BOOL makeVisible = TRUE) override;
  void AddDocument(CDocument* doc) override;
  void RemoveDocument(CDocument* doc) override;
  CDocument* GetOnlyDocument() const { return m_pOnlyDoc; }

 private:
  CDocument* m_pOnlyDoc = nullptr;
};
