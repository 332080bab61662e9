// File dialogs: CFileDialog asks the prompt (prompt.h) for a file to open or a
// name to save to, so tests script the answer. The flags say what the dialog
// accepts: OFN_FILEMUSTEXIST only an existing file (in an open dialog),
// OFN_OVERWRITEPROMPT a question before an existing file is replaced (without
// it there is none); OFN_HIDEREADONLY is how every dialog here is (there is no
// read-only check box). A name given without an extension gets the default one.
#pragma once

#include <QString>

#include "platform/ui/dialogs/prompt.h"
#include "platform/ui/win32/win_types.h"

class CWnd;

class CFileDialog {
 public:
  // filter: "Name|pattern;pattern|Name 2|pattern||"; defaultExtension without
  // the dot; fileName: the name proposed (a name with wildcards is not proposed:
  // the filter already shows those files).
  explicit CFileDialog(BOOL openFileDialog, const QString& defaultExtension = QString(),
                       const QString& fileName = QString(), DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       const QString& filter = QString(), CWnd* parent = nullptr);
  virtual ~CFileDialog() = default;

  // IDOK with the chosen path, or IDCANCEL.
  virtual int DoModal();
  QString GetPathName() const { return m_pathName; }
  // The chosen file's name without its folder.
  QString GetFileName() const;

 private:
  bool m_open;
  QString m_defaultExtension;
  QString m_fileName;
  DWORD m_flags;
  QString m_filter;
  CWnd* m_parent;
  QString m_pathName;
};

namespace ui {
// name with ".extension" appended when its file name has no extension (and an
// extension is given).
QString WithDefaultExtension(const QString& name, const QString& extension);
}  // namespace ui
