// CDocument: the data of a document, shown by one or more views. The template
// makes it and calls OnNewDocument (a new, empty document) or OnOpenDocument (a
// file named by the user), which reads the file through Serialize.
#pragma once

#include <QString>
#include <vector>

#include "platform/ui/window/cmd_target.h"

class QIODevice;
class CDocTemplate;
class CFrameWnd;
class CView;

// The file a document is read from or written to, for Serialize.
class CArchive {
 public:
  enum Mode { load = 1, store = 0 };
  CArchive(QIODevice* file, Mode mode) : m_file(file), m_mode(mode) {}
  BOOL IsLoading() const { return m_mode == load; }
  BOOL IsStoring() const { return m_mode == store; }
  QIODevice* GetFile() const { return m_file; }

 private:
  QIODevice* m_file;
  Mode m_mode;
};

class CDocument : public CCmdTarget {
 public:
  CDocument() = default;
  ~CDocument() override;

  // A new document: DeleteContents, not modified. The result says whether the
  // document could be made.
  virtual BOOL OnNewDocument();
  // The document read from `path` with Serialize; FALSE, after telling the user,
  // when the file cannot be opened.
  virtual BOOL OnOpenDocument(const QString& path);
  // The framework's box for a file that cannot be opened: its name and
  // "The file cannot be opened.".
  static void ReportFileNotOpened(const QString& path);
  virtual void Serialize(CArchive& ar);
  virtual void DeleteContents();
  // Whether the frame may close; the default allows it.
  virtual BOOL CanCloseFrame(CFrameWnd* frame);
  // Destroys the frames of the document's views; the document goes with them.
  virtual void OnCloseDocument();

  const QString& GetTitle() const { return m_strTitle; }
  virtual void SetTitle(const QString& title);
  const QString& GetPathName() const { return m_strPathName; }
  virtual void SetPathName(const QString& path);
  BOOL IsModified() const { return m_bModified; }
  void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }
  CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
  // TRUE: the document is deleted when its last view goes.
  BOOL m_bAutoDelete = TRUE;

  void AddView(CView* view);
  void RemoveView(CView* view);
  const std::vector<CView*>& Views() const { return m_views; }
  // Tells every view but `sender` that the document changed (CView::OnUpdate).
  void UpdateAllViews(CView* sender, LPARAM hint = 0);

 private:
  friend class CDocTemplate;
  QString m_strTitle;
  QString m_strPathName;
  BOOL m_bModified = FALSE;
  CDocTemplate* m_pDocTemplate = nullptr;
  std::vector<CView*> m_views;
};
