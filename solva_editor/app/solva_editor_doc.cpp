#include "solva_editor/app/solva_editor_doc.h"

#include "platform/ui/dialogs/prompt.h"
#include "solva_editor/project/project_reader.h"

CSOLVAEditorDoc::CSOLVAEditorDoc() = default;

CSOLVAEditorDoc::~CSOLVAEditorDoc() = default;

BOOL CSOLVAEditorDoc::OnNewDocument() { return CDocument::OnNewDocument(); }

BOOL CSOLVAEditorDoc::OnOpenDocument(const QString& path) {
  QString why;
  bool missing = false;
  if (!ReadProjectFile(path, why, &missing)) {
    if (missing)
      ReportFileNotOpened(path);
    else
      MessageBox(nullptr, ProjectFileRefusedText(path, why), QStringLiteral("Error"), MB_OK | MB_ICONERROR);
    return FALSE;
  }
  DeleteContents();
  SetModifiedFlag(FALSE);
  return TRUE;
}

// The document holds nothing: a file named on the command line is checked,
// and nothing is taken from it.
void CSOLVAEditorDoc::Serialize(CArchive&) {}
