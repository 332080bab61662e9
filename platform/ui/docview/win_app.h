// CWinApp: the application object. The program derives its own and makes one
// (theApp); AfxWinMain runs it: InitInstance (FALSE ends the program at once,
// after ExitInstance, with exit code 1), the message loop (Run) until the main
// window m_pMainWnd is closed, then ExitInstance, whose result is the
// program's exit code.
//
// Profile settings (GetProfileInt and the rest) live in QSettings where the
// registry stood: after SetRegistryKey(key), section "S" entry "E" is key "S/E"
// of the settings of organisation `key` and application m_pszAppName (the
// AFX_IDS_APP_TITLE string); without a registry key, of an ini file named after
// the application.
//
// The application is the last target of a command (after the view and the
// frame): its own command map takes, for example, the About command.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/ui/window/cmd_target.h"

class QSettings;
class QVariant;
class CDocTemplate;
class CDocument;
class CWnd;

// The program's command line as ParseCommandLine reads it: a file name makes
// the start open that file, no file name makes a new document.
class CCommandLineInfo {
 public:
  enum ShellCommand { FileNew, FileOpen, FileNothing };
  ShellCommand m_nShellCommand = FileNew;
  QString m_strFileName;
  // One argument; options (starting with "-") are not file names.
  virtual void ParseParam(const QString& param, BOOL isFlag, BOOL isLast);
  virtual ~CCommandLineInfo() = default;
};

class CWinApp : public CCmdTarget {
 public:
  explicit CWinApp(const QString& appName = QString());
  ~CWinApp() override;

  CWnd* m_pMainWnd = nullptr;
  QString m_pszAppName;      // empty: the AFX_IDS_APP_TITLE string, else the program's name
  QString m_pszRegistryKey;  // set by SetRegistryKey

  virtual BOOL InitInstance();
  // The message loop: runs until the main window is closed (AfxPostQuitMessage),
  // then returns ExitInstance(). Without a main window it returns at once.
  virtual int Run();
  // The default gives the exit code of AfxPostQuitMessage.
  virtual int ExitInstance();
  // Idle work between messages: the frames' menu items, toolbar buttons and
  // status panes are brought up to date. Returns FALSE (no more idle work).
  virtual BOOL OnIdle(long count);
  // Handles the waiting window events; FALSE once the application is ending.
  virtual BOOL PumpMessage();

  // Profile settings.
  void SetRegistryKey(const QString& key);
  QString GetAppName() const;
  UINT GetProfileInt(const QString& section, const QString& entry, int defaultValue);
  BOOL WriteProfileInt(const QString& section, const QString& entry, int value);
  QString GetProfileString(const QString& section, const QString& entry, const QString& defaultValue = QString());
  BOOL WriteProfileString(const QString& section, const QString& entry, const QString& value);
  BOOL GetProfileBinary(const QString& section, const QString& entry, QByteArray& data);
  BOOL WriteProfileBinary(const QString& section, const QString& entry, const QByteArray& data);
  // Removes an entry, or with an empty entry name the whole section.
  BOOL DeleteProfileEntry(const QString& section, const QString& entry = QString());
  // The recent-file list of up to maxEntries files ("Recent File List", File1...).
  void LoadStdProfileSettings(UINT maxEntries = 4);
  virtual void AddToRecentFileList(const QString& path);
  QStringList GetRecentFileList() const { return m_recentFiles; }

  // Documents.
  void AddDocTemplate(CDocTemplate* docTemplate);  // owned from now on
  void ParseCommandLine(CCommandLineInfo& info);   // QCoreApplication::arguments()
  void ParseCommandLine(CCommandLineInfo& info, const QStringList& arguments);
  BOOL ProcessShellCommand(CCommandLineInfo& info);
  // A new document of the first template.
  virtual void OnFileNew();
  virtual CDocument* OpenDocumentFile(const QString& path);
  void CloseAllDocuments(BOOL endSession);
  const std::vector<std::unique_ptr<CDocTemplate>>& DocTemplates() const { return m_templates; }

 protected:
  std::unique_ptr<QSettings> OpenSettings() const;
  BOOL WriteProfileValue(const QString& key, const QVariant& value);

 private:
  void SaveRecentFileList();

  std::vector<std::unique_ptr<CDocTemplate>> m_templates;
  QStringList m_recentFiles;
  UINT m_maxRecentFiles = 0;
};

// The application of a program with the extended bars. There are no saved
// toolbar customisations here for a resource update to reconcile, so the
// argument changes nothing.
class CWinAppEx : public CWinApp {
 public:
  explicit CWinAppEx(BOOL resourceSmartUpdate = FALSE);
};

// The one application object; null when the program made none.
CWinApp* AfxGetApp();

// Runs the application object: makes the QApplication when none exists, then
// InitInstance, Run and ExitInstance as the program's start does.
int AfxWinMain(int argc, char** argv);
