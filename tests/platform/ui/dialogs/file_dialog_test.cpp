/*
 * Tests CFileDialog and the Qt file dialog behind it. A ScriptedPrompt made in a test takes the
 * place of the current prompt: it hands out fileAnswers in order and keeps each FileDialogRequest.
 * That lets a test check the request a DoModal builds, and the path it reports, without any
 * window. ConfigureFileDialog is checked on bare QFileDialog objects for the options a request
 * turns into, and the last test answers the real dialog of the default prompt from a queued
 * action.
 */
#include "platform/ui/dialogs/file_dialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "tests/platform/ui/ui_test_support.h"

namespace {

// The filter is pairs of text and pattern, each part ended by '|', with an extra '|' at the end;
// the nameFilters check below shows the Qt form it becomes.
const QString kFilter = QStringLiteral("Keytable file (*.solva)|*.solva|All Files (*.*)|*.*||");
const QString kExtension = QStringLiteral("solva");

TEST(FileDialog, OpenAsksThePromptWithItsFlagsAndGivesThePath) {
  uitest::ScriptedPrompt prompt;
  prompt.fileAnswers = {QStringLiteral("/tmp/keys.solva")};
  CFileDialog dialog(TRUE, kExtension, QStringLiteral("*.solva"), OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kFilter);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetPathName(), QStringLiteral("/tmp/keys.solva"));
  EXPECT_EQ(dialog.GetFileName(), QStringLiteral("keys.solva"));
  ASSERT_EQ(prompt.files.size(), 1u);
  const ui::FileDialogRequest& request = prompt.files[0];
  EXPECT_TRUE(request.open);
  EXPECT_EQ(request.owner, nullptr);
  EXPECT_EQ(request.defaultExtension, kExtension);
  EXPECT_EQ(request.fileName, QStringLiteral("*.solva"));
  EXPECT_EQ(request.filter, kFilter);
  EXPECT_EQ(request.flags, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY);

  EXPECT_EQ(dialog.DoModal(), IDCANCEL);  // the prompt has no more answers: cancelled
}

TEST(FileDialog, NameWithoutExtensionGetsTheDefaultOne) {
  uitest::ScriptedPrompt prompt;
  // There is one answer per DoModal. A name without an extension gets "solva" added, a name with
  // its own extension keeps it, and only the last path part is searched for a dot.
  prompt.fileAnswers = {QStringLiteral("/tmp/my keys"), QStringLiteral("/tmp/keys.txt"), QStringLiteral("/tmp/a.b/c")};
  CFileDialog save(FALSE, kExtension, QStringLiteral("last.solva"), OFN_HIDEREADONLY, kFilter);
  ASSERT_EQ(save.DoModal(), IDOK);
  EXPECT_EQ(save.GetPathName(), QStringLiteral("/tmp/my keys.solva"));
  ASSERT_EQ(save.DoModal(), IDOK);
  EXPECT_EQ(save.GetPathName(), QStringLiteral("/tmp/keys.txt"));
  ASSERT_EQ(save.DoModal(), IDOK);
  EXPECT_EQ(save.GetPathName(), QStringLiteral("/tmp/a.b/c.solva"));  // the folder's dot does not count
  EXPECT_FALSE(prompt.files[0].open);
  EXPECT_EQ(prompt.files[0].fileName, QStringLiteral("last.solva"));
  EXPECT_FALSE(prompt.files[0].flags & OFN_OVERWRITEPROMPT);
  // An empty default extension leaves the name as it is.
  EXPECT_EQ(ui::WithDefaultExtension(QStringLiteral("x"), QString()), QStringLiteral("x"));
}

TEST(FileDialog, QtDialogIsQtsOwnWithTheRequestedBehaviour) {
  ui::FileDialogRequest open;
  open.open = true;
  open.defaultExtension = kExtension;
  open.fileName = QStringLiteral("*.solva");
  open.filter = kFilter;
  open.flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
  QFileDialog openDialog;
  ui::ConfigureFileDialog(openDialog, open);
  // The flags and the filter turn into Qt settings: OFN_FILEMUSTEXIST into ExistingFile, and "*.*"
  // into "*".
  EXPECT_TRUE(openDialog.testOption(QFileDialog::DontUseNativeDialog));
  EXPECT_EQ(openDialog.acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(openDialog.fileMode(), QFileDialog::ExistingFile);
  EXPECT_EQ(openDialog.nameFilters(),
            (QStringList{QStringLiteral("Keytable file (*.solva)"), QStringLiteral("All Files (*)")}));
  EXPECT_EQ(openDialog.defaultSuffix(), kExtension);
  // The "*.solva" name is a pattern, so the test accepts either no selection or a selection that
  // is not that pattern.
  EXPECT_TRUE(openDialog.selectedFiles().isEmpty() ||
              !openDialog.selectedFiles().front().endsWith(QStringLiteral("*.solva")));

  ui::FileDialogRequest save = open;
  save.open = false;
  save.fileName = QStringLiteral("last.solva");
  save.flags = OFN_HIDEREADONLY;
  QFileDialog saveDialog;
  ui::ConfigureFileDialog(saveDialog, save);
  EXPECT_EQ(saveDialog.acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(saveDialog.fileMode(), QFileDialog::AnyFile);
  EXPECT_TRUE(saveDialog.testOption(QFileDialog::DontConfirmOverwrite));  // no question unless asked for
  ASSERT_FALSE(saveDialog.selectedFiles().isEmpty());
  // A save name is preselected as a file in the dialog's folder.
  EXPECT_TRUE(saveDialog.selectedFiles().front().endsWith(QStringLiteral("/last.solva")));

  // OFN_OVERWRITEPROMPT on its own brings the overwrite question back.
  save.flags |= OFN_OVERWRITEPROMPT;
  QFileDialog askingDialog;
  ui::ConfigureFileDialog(askingDialog, save);
  EXPECT_FALSE(askingDialog.testOption(QFileDialog::DontConfirmOverwrite));
}

TEST(FileDialog, DefaultPromptTakesATypedNameWithTheDefaultExtension) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ui::FileDialogRequest save;
  save.open = false;
  save.defaultExtension = kExtension;
  // The dialog starts in the temporary folder, so the typed name is resolved there too, as the
  // expected path below shows.
  save.fileName = dir.filePath(QStringLiteral("start.solva"));
  save.filter = kFilter;
  save.flags = OFN_HIDEREADONLY;
  // The Qt dialog, answered as a person would: a name typed, then Enter.
  // A dialog that is missing or cannot be answered fails the test and is
  // ended, so the call returns.
  QTimer::singleShot(0, uitest::TestScope(), [] {
    auto* dialog = uitest::ModalOrClose<QFileDialog>("file dialog");
    if (!dialog) return;
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name) {
      ADD_FAILURE() << "the file dialog has no name field";
      dialog->reject();
      return;
    }
    // No extension is typed; the "typed.solva" expected below shows the default suffix is added.
    name->setText(QStringLiteral("typed"));
    static_cast<QDialog*>(dialog)->accept();  // the dialog's own acceptance, with its checks
  });
  // ChooseFile blocks in the dialog's modal loop, and the queued action above runs inside that
  // loop.
  const std::optional<QString> chosen = ui::CurrentPrompt().ChooseFile(save);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(QDir::cleanPath(*chosen), QDir::cleanPath(dir.filePath(QStringLiteral("typed.solva"))));
}

}  // namespace
