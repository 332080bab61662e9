/*
 * Runs the application object: its start and message loop, profile settings kept in QSettings, the
 * recent-file list, and opening documents through the first registered template.
 * LoadStdProfileSettings reads the recent list, AddToRecentFileList changes it when a document
 * opens, and ExitInstance writes it back. Each settings call opens its own QSettings object and
 * syncs after writing.
 */
#include "platform/ui/docview/win_app.h"

#include <QApplication>
#include <QFileInfo>
#include <QSettings>

#include "platform/ui/docview/doc_template.h"
#include "platform/ui/docview/string_table.h"
#include "platform/ui/win32/afx_ids.h"
#include "platform/ui/window/idle_processing_internal.h"
#include "platform/ui/window/message_pump.h"
#include "platform/ui/window/wnd.h"

namespace {
// Holds the first CWinApp constructed; later ones do not replace it.
CWinApp* g_app = nullptr;
const QString kRecentFileSection = QStringLiteral("Recent File List");
}  // namespace

void CCommandLineInfo::ParseParam(const QString& param, BOOL isFlag, BOOL) {
  // Only the first argument that is not an option counts; any later file names are ignored.
  if (isFlag || !m_strFileName.isEmpty()) return;
  m_strFileName = param;
  m_nShellCommand = FileOpen;
}

CWinApp::CWinApp(const QString& appName) : m_pszAppName(appName) {
  if (!g_app) g_app = this;
}

CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}

CWinApp* AfxGetApp() { return g_app; }

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run() {
  if (m_pMainWnd) {
    ui::InstallIdleProcessing();
    // An idle update is scheduled before the loop starts, so menus and bars are brought up to date
    // before the first input.
    ui::ScheduleIdleUpdate();
    ui::RunMainLoop();
  }
  return ExitInstance();
}

int CWinApp::ExitInstance() {
  SaveRecentFileList();
  return ui::QuitExitCode();
}

BOOL CWinApp::OnIdle(long) {
  ui::UpdateIdleClients();
  return FALSE;
}

BOOL CWinApp::PumpMessage() { return ui::PumpWaitingMessages(); }

void CWinApp::SetRegistryKey(const QString& key) { m_pszRegistryKey = key; }

QString CWinApp::GetAppName() const {
  if (!m_pszAppName.isEmpty()) return m_pszAppName;
  QString title;
  if (LoadString(title, AFX_IDS_APP_TITLE) && !title.isEmpty()) return title;
  return QCoreApplication::applicationName();
}

std::unique_ptr<QSettings> CWinApp::OpenSettings() const {
  const QString app = GetAppName();
  if (m_pszRegistryKey.isEmpty())
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, app, app);
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, m_pszRegistryKey, app);
}

namespace {
QString Key(const QString& section, const QString& entry) { return section + QLatin1Char('/') + entry; }
}  // namespace

BOOL CWinApp::WriteProfileValue(const QString& key, const QVariant& value) {
  auto settings = OpenSettings();
  settings->setValue(key, value);
  // The settings are synced at once so that the status reports whether the write succeeded; any
  // error gives FALSE.
  settings->sync();
  return settings->status() == QSettings::NoError;
}

UINT CWinApp::GetProfileInt(const QString& section, const QString& entry, int defaultValue) {
  const QVariant value = OpenSettings()->value(Key(section, entry));
  bool ok = false;
  const int number = value.toInt(&ok);
  // A missing or non-integer value gives the default. The result is cast to UINT, so a stored -1
  // comes back as 4294967295.
  return static_cast<UINT>(ok ? number : defaultValue);
}

BOOL CWinApp::WriteProfileInt(const QString& section, const QString& entry, int value) {
  return WriteProfileValue(Key(section, entry), value);
}

QString CWinApp::GetProfileString(const QString& section, const QString& entry, const QString& defaultValue) {
  const QVariant value = OpenSettings()->value(Key(section, entry));
  // A stored empty string comes back empty; it is not replaced by the default.
  return value.isValid() ? value.toString() : defaultValue;
}

BOOL CWinApp::WriteProfileString(const QString& section, const QString& entry, const QString& value) {
  return WriteProfileValue(Key(section, entry), value);
}

BOOL CWinApp::GetProfileBinary(const QString& section, const QString& entry, QByteArray& data) {
  const QVariant value = OpenSettings()->value(Key(section, entry));
  if (!value.isValid()) {
    data.clear();
    return FALSE;
  }
  data = value.toByteArray();
  return TRUE;
}

BOOL CWinApp::WriteProfileBinary(const QString& section, const QString& entry, const QByteArray& data) {
  return WriteProfileValue(Key(section, entry), data);
}

BOOL CWinApp::DeleteProfileEntry(const QString& section, const QString& entry) {
  auto settings = OpenSettings();
  // An empty entry name removes the whole group named by section.
  settings->remove(entry.isEmpty() ? section : Key(section, entry));
  settings->sync();
  return settings->status() == QSettings::NoError;
}

void CWinApp::LoadStdProfileSettings(UINT maxEntries) {
  m_maxRecentFiles = maxEntries;
  m_recentFiles.clear();
  for (UINT i = 1; i <= maxEntries; ++i) {
    const QString path = GetProfileString(kRecentFileSection, QStringLiteral("File%1").arg(i));
    // Empty or missing entries are skipped, so File1 "a" and File3 "c" with no File2 give the list
    // a, c.
    if (!path.isEmpty()) m_recentFiles << path;
  }
}

void CWinApp::AddToRecentFileList(const QString& path) {
  // A limit of zero means the list was never loaded or was asked to hold nothing, so no path is
  // kept.
  if (m_maxRecentFiles == 0 || path.isEmpty()) return;
  const QString full = QFileInfo(path).absoluteFilePath();
  m_recentFiles.removeAll(full);
  // The path moves to the front. With room for 4 and the list A, B, C, D, adding C gives C, A, B,
  // D; adding a new E gives E, A, B, C, and D is dropped.
  m_recentFiles.prepend(full);
  while (static_cast<UINT>(m_recentFiles.size()) > m_maxRecentFiles) m_recentFiles.removeLast();
}

void CWinApp::SaveRecentFileList() {
  if (m_maxRecentFiles == 0) return;
  // Removing the section first clears entries beyond the current count, and the files are numbered
  // again from File1.
  DeleteProfileEntry(kRecentFileSection);
  for (qsizetype i = 0; i < m_recentFiles.size(); ++i)
    WriteProfileString(kRecentFileSection, QStringLiteral("File%1").arg(i + 1), m_recentFiles[i]);
}

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate) { m_templates.emplace_back(docTemplate); }

void CWinApp::ParseCommandLine(CCommandLineInfo& info) { ParseCommandLine(info, QCoreApplication::arguments().mid(1)); }

void CWinApp::ParseCommandLine(CCommandLineInfo& info, const QStringList& arguments) {
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    const bool flag = argument.startsWith(QLatin1Char('-'));
    // A leading "-" is stripped before the flag reaches ParseParam, and isLast is true only for
    // the final argument.
    info.ParseParam(flag ? argument.mid(1) : argument, flag, i + 1 == arguments.size());
  }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
  switch (info.m_nShellCommand) {
    // Success is judged by whether a main window exists afterwards.
    case CCommandLineInfo::FileNew: OnFileNew(); return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen: return OpenDocumentFile(info.m_strFileName) != nullptr;
    case CCommandLineInfo::FileNothing: return TRUE;
  }
  return FALSE;
}

void CWinApp::OnFileNew() {
  if (!m_templates.empty()) m_templates.front()->OpenDocumentFile(QString());
}

CDocument* CWinApp::OpenDocumentFile(const QString& path) {
  if (m_templates.empty()) return nullptr;
  CDocument* doc = m_templates.front()->OpenDocumentFile(path);
  // The path is passed on as given; AddToRecentFileList makes it absolute and ignores an empty
  // one.
  if (doc) AddToRecentFileList(path);
  return doc;
}

void CWinApp::CloseAllDocuments(BOOL endSession) {
  for (auto& docTemplate : m_templates) docTemplate->CloseAllDocuments(endSession);
}

CWinAppEx::CWinAppEx(BOOL) {}

int AfxWinMain(int argc, char** argv) {
  CWinApp* app = AfxGetApp();
  std::unique_ptr<QApplication> qtApp;
  // An existing QApplication is used as it is. One made here lives until this function returns,
  // which is after Run.
  if (!QCoreApplication::instance()) qtApp = std::make_unique<QApplication>(argc, argv);
  // Only the main window's closing ends the program, not the last window hidden.
  QApplication::setQuitOnLastWindowClosed(false);
  if (!app) return 1;
  if (!app->InitInstance()) {
    // Any main window made before the failure is destroyed, and ExitInstance still runs, so the
    // recent list is saved.
    if (app->m_pMainWnd) app->m_pMainWnd->DestroyWindow();
    app->ExitInstance();
    // A start that failed (a file on the command line that cannot be opened)
    // is a failure of the process.
    return 1;
  }
  return app->Run();
}
