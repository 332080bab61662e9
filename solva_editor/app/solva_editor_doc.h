// CSOLVAEditorDoc: the document of the single-document template. It holds
// nothing: projects are opened and saved by the view's commands.
#pragma once

#include "platform/ui/docview/document.h"

class CSOLVAEditorDoc : public CDocument {
 public:
  CSOLVAEditorDoc();
  ~CSOLVAEditorDoc() override;

  BOOL OnNewDocument() override;
  // A file named on the command line: only a regular file no larger than a
  // project can be is taken, opened without waiting; nothing is read from
  // it. A missing file gives the framework's box, any other refused file an
  // "Error" box naming it and why; either way FALSE ends the start.
  BOOL OnOpenDocument(const QString& path) override;
  void Serialize(CArchive& ar) override;
};
