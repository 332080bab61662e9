/*
 * Asks the current prompt for a file in place of a native dialog. CFileDialog puts its constructor
 * options into a FileDialogRequest, and DoModal keeps the answer as the path name after adding the
 * default extension.
 */
#include "platform/ui/dialogs/file_dialog.h"

#include <QFileInfo>

#include "platform/ui/dialogs/prompt.h"
#include "platform/ui/window/wnd.h"

namespace ui {

QString WithDefaultExtension(const QString& name, const QString& extension) {
  if (extension.isEmpty() || name.isEmpty()) return name;
  const QString fileName = QFileInfo(name).fileName();
  // Only the file name part is tested, so a dot in a folder does not count: "dir.v2/notes" with
  // "txt" becomes "dir.v2/notes.txt". A path ending in a separator has an empty file name and is
  // left as it is.
  if (fileName.isEmpty() || fileName.contains(QLatin1Char('.'))) return name;
  return name + QLatin1Char('.') + extension;
}

}  // namespace ui

CFileDialog::CFileDialog(BOOL openFileDialog, const QString& defaultExtension, const QString& fileName, DWORD flags,
                         const QString& filter, CWnd* parent)
    : m_open(openFileDialog != FALSE),
      m_defaultExtension(defaultExtension),
      m_fileName(fileName),
      m_flags(flags),
      m_filter(filter),
      m_parent(parent) {}

int CFileDialog::DoModal() {
  ui::FileDialogRequest request;
  // Without a parent the owner is null and the prompt picks an owner itself.
  request.owner = m_parent ? m_parent->m_hWnd : nullptr;
  request.open = m_open;
  request.defaultExtension = m_defaultExtension;
  request.fileName = m_fileName;
  request.filter = m_filter;
  request.flags = m_flags;
  const std::optional<QString> chosen = ui::CurrentPrompt().ChooseFile(request);
  // An empty answer counts as a cancel, and m_pathName keeps its earlier value.
  if (!chosen || chosen->isEmpty()) return IDCANCEL;
  m_pathName = ui::WithDefaultExtension(*chosen, m_defaultExtension);
  return IDOK;
}

// Empty until a path has been chosen.
QString CFileDialog::GetFileName() const { return QFileInfo(m_pathName).fileName(); }
