#include "solva_editor/app/solva_editor_doc.h"

CSOLVAEditorDoc::CSOLVAEditorDoc() = default;

CSOLVAEditorDoc::~CSOLVAEditorDoc() = default;

BOOL CSOLVAEditorDoc::OnNewDocument() { return CDocument::OnNewDocument(); }

// The document holds nothing: a file named on the command line is opened and
// closed, and nothing is read from it.
void CSOLVAEditorDoc::Serialize(CArchive&) {}
