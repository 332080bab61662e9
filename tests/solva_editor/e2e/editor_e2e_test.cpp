// The built solva_editor on an X server of the test's own, driven through its
// accessibility tree as a desktop GUI test tool drives it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <thread>

#include "tests/solva_editor/project_bytes.h"
#include "tests/support/child_process.h"
#include "tests/support/session_bus.h"
#include "tests/support/xvfb_session.h"

namespace {

using testsupport::ChildProcess;

std::string Python() { return access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3"; }

// Waits for the child to end, up to the limit; its wait status, or none.
std::optional<int> WaitForExit(ChildProcess& child, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (child.Running() && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  if (child.Running()) return std::nullopt;
  return child.WaitStatus();
}

TEST(EditorEndToEnd, SavingRightAfterStartWritesTheNewProject) {
  std::string why;
  auto x = testsupport::XvfbSession::Start(&why);
  if (!x) {
    if (!testsupport::XvfbSession::Installed()) GTEST_SKIP() << "Xvfb is not installed";
    FAIL() << "no X server: " << why;
  }
  auto bus = testsupport::SessionBus::Start(x->DisplayName(), &why);
  ASSERT_NE(bus, nullptr) << why;

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::map<std::string, std::string> env = {
      {"DISPLAY", x->DisplayName()},
      {"DBUS_SESSION_BUS_ADDRESS", bus->Address()},
      {"QT_QPA_PLATFORM", "xcb"},
      {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"},
      {"SOLVA_HID_SIM", dir.filePath(QStringLiteral("chip.state")).toStdString()},
      {"XDG_CONFIG_HOME", dir.path().toStdString()},
      {"HOME", dir.path().toStdString()},
  };

  ChildProcess editor;
  ASSERT_TRUE(editor.Start({{SOLVA_EDITOR_PATH}, env, {"WAYLAND_DISPLAY"}})) << editor.Error();

  const QString project = dir.filePath(QStringLiteral("first.solva"));
  ChildProcess driver;
  ASSERT_TRUE(driver.Start({{Python(), SOLVA_ATSPI_DRIVER, "solva_editor",
                             "press", "Save project",
                             "settext", "File name:", project.toStdString(),
                             "press", "Save"},
                            env,
                            {},
                            -1,
                            false}))
      << driver.Error();
  const auto status = WaitForExit(driver, std::chrono::seconds(90));
  ASSERT_TRUE(status.has_value()) << "the driver did not finish";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "driver status " << *status;

  // The editor writes the file once the dialog has ended.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  QByteArray bytes;
  while (std::chrono::steady_clock::now() < end) {
    QFile file(project);
    if (file.open(QIODevice::ReadOnly)) {
      bytes = file.readAll();
      if (bytes.size() >= 32524) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // Right after start the pointing-device page shows its start state.
  EXPECT_EQ(bytes, edtest::FileOf(edtest::StartUpProjectLines()));
  EXPECT_TRUE(editor.Running());
}

}  // namespace
