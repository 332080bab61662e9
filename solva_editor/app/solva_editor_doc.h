// CSOLVAEditorDoc: the document of the single-document template. It holds
// nothing: projects are opened and saved by the view's commands.
#pragma once

#include "platform/ui/document.h"

class CSOLVAEditorDoc : public CDocument {
 public:
  CSOLVAEditorDoc();
  ~CSOLVAEditorDoc() override;

  BOOL OnNewDocument() override;
  void Serialize(CArchive& ar) override;
};
