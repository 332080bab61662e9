#include "platform/ui/dialogs/prompt.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>

#include "platform/ui/dialogs/dialog_position_internal.h"
#include "platform/ui/dialogs/modal_owner_internal.h"
#include "platform/ui/window/wnd.h"

namespace ui {
namespace {

QMessageBox::Icon IconOf(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

QString ButtonText(int id) {
  switch (id) {
    case IDOK: return QStringLiteral("OK");
    case IDCANCEL: return QStringLiteral("Cancel");
    case IDABORT: return QStringLiteral("&Abort");
    case IDRETRY: return QStringLiteral("&Retry");
    case IDIGNORE: return QStringLiteral("&Ignore");
    case IDYES: return QStringLiteral("&Yes");
    case IDNO: return QStringLiteral("&No");
    default: return QString();
  }
}

// The owner's window; without one the running modal window, else the main window.
QWidget* OwnerWidget(HWND owner) {
  if (CWnd* wnd = CWnd::FromHandle(owner)) return wnd->GetWidget() ? wnd->GetWidget()->window() : nullptr;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  CWnd* main = AfxGetMainWnd();
  return main ? main->GetWidget() : nullptr;
}

// The window a box is centred over: the owner's (also one not shown yet, such
// as a dialog whose OnInitDialog asks), else the active window, else none.
QWidget* CentringWidget(HWND owner) {
  CWnd* wnd = CWnd::FromHandle(owner);
  return CentringWindow(wnd ? wnd->GetWidget() : nullptr);
}

// A message box that places itself once it has its final size.
class CentredMessageBox final : public QMessageBox {
 public:
  CentredMessageBox(Icon icon, const QString& caption, const QString& text, QWidget* parent, QWidget* over)
      : QMessageBox(icon, caption, text, NoButton, parent), m_over(over) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // sizes the box to its text and buttons
    CentreWindow(this, m_over);     // over the screen when that window is gone
  }

 private:
  QPointer<QWidget> m_over;
};

// Gives the focus back to the owner once the box, made after this, is gone.
class ReactivateAtEnd {
 public:
  explicit ReactivateAtEnd(QWidget* owner) : m_owner(owner) {}
  ~ReactivateAtEnd() { ReactivateOwner(m_owner); }
  ReactivateAtEnd(const ReactivateAtEnd&) = delete;
  ReactivateAtEnd& operator=(const ReactivateAtEnd&) = delete;

 private:
  QPointer<QWidget> m_owner;
};

class QtPrompt final : public Prompt {
 public:
  int ShowMessageBox(const MessageBoxRequest& request) override {
    const QPointer<QWidget> owner = OwnerWidget(request.owner);
    const ReactivateAtEnd reactivate(owner);
    CentredMessageBox box(IconOf(request.type), request.caption, request.text, owner, CentringWidget(request.owner));
    const std::vector<int> ids = MessageBoxButtonIds(request.type);
    std::vector<std::pair<QPushButton*, int>> buttons;
    for (int id : ids) buttons.emplace_back(box.addButton(ButtonText(id), QMessageBox::AcceptRole), id);
    box.setDefaultButton(buttons.front().first);
    // Esc answers Cancel where there is one, and OK in a box that has only OK.
    for (auto& [button, id] : buttons)
      if (id == IDCANCEL || (ids.size() == 1 && id == IDOK)) box.setEscapeButton(button);
    box.exec();
    for (auto& [button, id] : buttons)
      if (box.clickedButton() == button) return id;
    return ids.size() == 1 ? ids.front() : IDCANCEL;
  }

  std::optional<QString> ChooseFile(const FileDialogRequest& request) override {
    const QPointer<QWidget> owner = OwnerWidget(request.owner);
    const ReactivateAtEnd reactivate(owner);
    QFileDialog dialog(owner);
    ConfigureFileDialog(dialog, request);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
  }
};

QtPrompt& DefaultPrompt() {
  static QtPrompt prompt;
  return prompt;
}

Prompt* g_prompt = nullptr;

}  // namespace

Prompt& CurrentPrompt() { return g_prompt ? *g_prompt : DefaultPrompt(); }

Prompt* SetPrompt(Prompt* prompt) {
  Prompt* previous = g_prompt;
  g_prompt = prompt;
  return previous;
}

std::vector<int> MessageBoxButtonIds(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

QString QtFileFilter(const QString& filter) {
  QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty()) break;
    // The patterns of the pattern part are the ones that count; a pattern list
    // already written into the name is replaced by them.
    QString name = parts[i].trimmed();
    const qsizetype paren = name.lastIndexOf(QLatin1Char('('));
    if (paren > 0 && name.endsWith(QLatin1Char(')'))) name = name.left(paren).trimmed();
    QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& pattern : patterns) {
      pattern = pattern.trimmed();
      if (pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");
    }
    filters << name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return filters.join(QStringLiteral(";;"));
}

void ConfigureFileDialog(QFileDialog& dialog, const FileDialogRequest& request) {
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  const bool mustExist = request.open && (request.flags & OFN_FILEMUSTEXIST);
  dialog.setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & OFN_OVERWRITEPROMPT));
  const QString filters = QtFileFilter(request.filter);
  if (!filters.isEmpty()) dialog.setNameFilter(filters);
  dialog.setDefaultSuffix(request.defaultExtension);
  const bool wildcard = request.fileName.contains(QLatin1Char('*')) || request.fileName.contains(QLatin1Char('?'));
  if (!request.fileName.isEmpty() && !wildcard) dialog.selectFile(request.fileName);
}

}  // namespace ui

int MessageBox(HWND owner, const QString& text, const QString& caption, UINT type) {
  return ui::CurrentPrompt().ShowMessageBox({owner, caption, text, type});
}

int AfxMessageBox(const QString& text, UINT type) {
  return MessageBox(nullptr, text, QApplication::applicationName(), type);
}
