/*
 * Tests the prompt that message boxes and file choices go through. A ScriptedPrompt made in a test
 * becomes the current prompt, answering from boxAnswers and fileAnswers in order and keeping every
 * request. The helpers that give a box type's buttons and turn a filter into Qt's form are tested
 * as plain functions. The last test answers a real QMessageBox of the default prompt.
 */
#include "platform/ui/dialogs/prompt.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/ui/window/wnd.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

TEST(Prompt, TestsReplaceItAndScriptTheAnswers) {
  uitest::ScriptedPrompt prompt;
  prompt.boxAnswers = {IDNO};
  prompt.fileAnswers = {QStringLiteral("/tmp/keys.solva")};
  CWnd owner;
  // The window is created so that m_hWnd is set and can be matched with the recorded owner.
  ASSERT_TRUE(owner.Create(QString(), 0, CRect(0, 0, 10, 10), nullptr));

  EXPECT_EQ(owner.MessageBox(QStringLiteral("Continue?"), QStringLiteral("Write"), MB_YESNO | MB_ICONWARNING), IDNO);
  ASSERT_EQ(prompt.boxes.size(), 1u);
  EXPECT_EQ(prompt.boxes[0].owner, owner.m_hWnd);
  EXPECT_EQ(prompt.boxes[0].caption, QStringLiteral("Write"));
  EXPECT_EQ(prompt.boxes[0].text, QStringLiteral("Continue?"));
  EXPECT_EQ(prompt.boxes[0].type, MB_YESNO | MB_ICONWARNING);

  QApplication::setApplicationName(QStringLiteral("editor"));
  // Given no caption, the box takes the application name set just above.
  AfxMessageBox(QStringLiteral("Failed"), MB_ICONERROR);
  EXPECT_EQ(prompt.boxes.back().caption, QStringLiteral("editor"));

  ui::FileDialogRequest request;
  request.open = false;
  request.defaultExtension = QStringLiteral("solva");
  EXPECT_EQ(ui::CurrentPrompt().ChooseFile(request), QStringLiteral("/tmp/keys.solva"));
  EXPECT_EQ(ui::CurrentPrompt().ChooseFile(request), std::nullopt);  // cancelled
  EXPECT_EQ(prompt.files.size(), 2u);
}

TEST(Prompt, ButtonsOfEachType) {
  EXPECT_EQ(ui::MessageBoxButtonIds(MB_OK | MB_ICONINFORMATION), std::vector<int>{IDOK});
  EXPECT_EQ(ui::MessageBoxButtonIds(MB_OKCANCEL), (std::vector<int>{IDOK, IDCANCEL}));
  EXPECT_EQ(ui::MessageBoxButtonIds(MB_ABORTRETRYIGNORE), (std::vector<int>{IDABORT, IDRETRY, IDIGNORE}));
  EXPECT_EQ(ui::MessageBoxButtonIds(MB_YESNOCANCEL), (std::vector<int>{IDYES, IDNO, IDCANCEL}));
  EXPECT_EQ(ui::MessageBoxButtonIds(MB_YESNO | MB_ICONQUESTION), (std::vector<int>{IDYES, IDNO}));
  EXPECT_EQ(ui::MessageBoxButtonIds(MB_RETRYCANCEL), (std::vector<int>{IDRETRY, IDCANCEL}));
}

TEST(Prompt, FileFilterForQt) {
  EXPECT_EQ(ui::QtFileFilter(QStringLiteral("Key table (*.solva)|*.solva|All files (*.*)|*.*||")),
            QStringLiteral("Key table (*.solva);;All files (*)"));  // "*.*" is every file, dot or not
  // Patterns split by ';' become one space-separated list in parentheses after the text.
  EXPECT_EQ(ui::QtFileFilter(QStringLiteral("Tables|*.solva;*.txt||")), QStringLiteral("Tables (*.solva *.txt)"));
  EXPECT_EQ(ui::QtFileFilter(QString()), QString());
}

TEST(Prompt, DefaultPromptAnswersWithTheChosenButton) {
  // The Qt message box, answered by the test itself as soon as it shows.
  // A box that is missing or stays open fails the test and is ended, so the
  // call returns.
  QTimer::singleShot(0, uitest::TestScope(), [] {
    auto* box = uitest::ModalOrClose<QMessageBox>("message box");
    if (!box) return;
    for (QAbstractButton* b : box->buttons())
      if (b->text() == QStringLiteral("&No")) b->click();
    if (box->isVisible()) {
      ADD_FAILURE() << "the box has no \"&No\" button that ends it";
      box->done(0);
    }
  });
  // The queued action above runs inside this call's modal loop, and IDNO is the id of the No
  // button it clicked.
  EXPECT_EQ(MessageBox(nullptr, QStringLiteral("Lock?"), QStringLiteral("Write"), MB_YESNO), IDNO);
}

}  // namespace
