// Every question the program puts to the user goes through one prompt: message
// boxes (caption, text, buttons, icon -> IDOK, IDYES, ...) and file choosers.
// The default prompt shows Qt dialogs; tests install their own and script the
// answers, so nothing ever waits for a person there.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/ui/win32/win_messages.h"
#include "platform/ui/win32/win_types.h"

class QFileDialog;

// File dialog flags (what the dialog accepts; see file_dialog.h).
inline constexpr DWORD OFN_READONLY = 0x00000001;
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
inline constexpr DWORD OFN_EXPLORER = 0x00080000;

namespace ui {

struct MessageBoxRequest {
  HWND owner = nullptr;
  QString caption;
  QString text;
  UINT type = MB_OK;  // MB_OK ... MB_RETRYCANCEL, with an MB_ICON... value
};

struct FileDialogRequest {
  HWND owner = nullptr;
  bool open = true;          // open a file, else choose a name to save to
  QString defaultExtension;  // appended to a typed name without one (no dot)
  QString fileName;          // initial name
  QString filter;            // "Text|*.ext|All files|*.*||"
  // OFN_ flags (file_dialog.h): OFN_FILEMUSTEXIST (open dialogs),
  // OFN_OVERWRITEPROMPT (save dialogs ask before replacing a file).
  DWORD flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
};

class Prompt {
 public:
  virtual ~Prompt() = default;
  // Returns the id of the button chosen (IDOK, IDCANCEL, IDYES, IDNO, ...).
  virtual int ShowMessageBox(const MessageBoxRequest& request) = 0;
  // Returns the chosen path; nothing when the user cancels.
  virtual std::optional<QString> ChooseFile(const FileDialogRequest& request) = 0;
};

// The prompt in use. SetPrompt installs another (nullptr: the default one) and
// returns the previous one.
Prompt& CurrentPrompt();
Prompt* SetPrompt(Prompt* prompt);

// The result ids of the buttons of a message box type, in the order shown.
std::vector<int> MessageBoxButtonIds(UINT type);

// A filter in the form "Name|*.a;*.b|Name 2|*.c||" as the file choosers of Qt
// take it; "*.*" is every file ("*").
QString QtFileFilter(const QString& filter);

// Sets up Qt's own (non-native) file dialog for a request, as the default
// prompt shows it.
void ConfigureFileDialog(QFileDialog& dialog, const FileDialogRequest& request);

}  // namespace ui

// A message box through the current prompt.
int MessageBox(HWND owner, const QString& text, const QString& caption, UINT type);
// A message box captioned with the application's name.
int AfxMessageBox(const QString& text, UINT type = MB_OK);
