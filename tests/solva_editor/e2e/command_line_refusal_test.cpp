// The built solva_editor given a path on its command line that it must not
// open: a FIFO without a writer (which once held the start for good) and a
// missing file. A box says so, and after its OK the start ends with exit
// status 1; no window of the editor ever waits for the file.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <string>

#include "tests/support/atspi_driver.h"

namespace {

using testsupport::AtspiApp;
using testsupport::PollUntil;

constexpr int kWaitMs = 30000;

class CommandLineRefusal : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_ATSPI_ENVIRONMENT();
    ASSERT_TRUE(dir.isValid());
  }
  // Starts the editor on path, answers the box that says `text` with OK and
  // gives the exit status.
  std::optional<int> StartAndConfirm(const QString& path, const std::string& text) {
    std::string why;
    std::unique_ptr<AtspiApp> editor =
        AtspiApp::Launch({SOLVA_EDITOR_PATH, path.toStdString()},
                         {{"SOLVA_HID_SIM", dir.filePath(QStringLiteral("chip.state")).toStdString()},
                          {"XDG_CONFIG_HOME", dir.path().toStdString()},
                          {"HOME", dir.path().toStdString()}},
                         &why);
    EXPECT_TRUE(editor) << why;
    if (!editor) return std::nullopt;
    EXPECT_TRUE(editor->WaitForApplication("solva_editor", &why, kWaitMs)) << why;
    EXPECT_TRUE(editor->Find("label", text, &why, kWaitMs)) << why;
    testsupport::AtspiElement ok = editor->Find("push button", "OK", &why, kWaitMs);
    EXPECT_TRUE(ok) << why;
    if (!ok) return std::nullopt;
    EXPECT_TRUE(PollUntil([&] { return ok.HasState("showing"); }, kWaitMs));
    EXPECT_TRUE(ok.Click());
    return editor->WaitForExit(kWaitMs);
  }
  QTemporaryDir dir;
};

TEST_F(CommandLineRefusal, AFifoGivesItsBoxAndEndsTheStartWithStatusOne) {
  const QString fifo = dir.filePath(QStringLiteral("project.solva"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const std::optional<int> status =
      StartAndConfirm(fifo, "The project file could not be opened:\n" + fifo.toStdString() +
                                "\nNot a regular file (a folder, FIFO or device)");
  ASSERT_TRUE(status.has_value()) << "the editor did not end";
  ASSERT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 1);
}

TEST_F(CommandLineRefusal, AMissingFileGivesTheFrameworksBoxAndStatusOne) {
  const QString missing = dir.filePath(QStringLiteral("missing.solva"));
  const std::optional<int> status = StartAndConfirm(missing, "missing.solva\nThe file cannot be opened.");
  ASSERT_TRUE(status.has_value()) << "the editor did not end";
  ASSERT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 1);
}

}  // namespace
