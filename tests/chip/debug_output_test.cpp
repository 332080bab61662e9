// The environment's choice of where debugger-output lines go is made once per
// process, so each case runs this test program again as a child.
#include "chip/debug_output.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr const char* kChildMarker = "SOLVA_DEBUG_OUTPUT_TEST_CHILD";

// Runs the child case with SOLVA_DEBUG_OUTPUT set (or unset when null);
// returns what the child wrote to stderr.
std::string runChild(const char* target, const std::string& stderrFile) {
  const pid_t pid = fork();
  if (pid == 0) {
    setenv(kChildMarker, "1", 1);
    if (target)
      setenv("SOLVA_DEBUG_OUTPUT", target, 1);
    else
      unsetenv("SOLVA_DEBUG_OUTPUT");
    if (!freopen(stderrFile.c_str(), "w", stderr)) _exit(3);
    execl("/proc/self/exe", "chip_tests", "--gtest_filter=DebugOutputChild.DISABLED_WritesTwoLines",
          "--gtest_also_run_disabled_tests", nullptr);
    _exit(4);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::ifstream in(stderrFile);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Disabled: it runs only as the child of the cases below.
TEST(DebugOutputChild, DISABLED_WritesTwoLines) {
  if (!std::getenv(kChildMarker)) GTEST_SKIP();
  chip::debug_output("first line\r\n");
  chip::debug_output("second line\n");
}

struct DebugOutputTarget : ::testing::Test {
  std::string dir;
  void SetUp() override {
    char pattern[] = "/tmp/solva-debug-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
};

const std::string kLines = "first line\r\nsecond line\n";

TEST_F(DebugOutputTarget, UnsetDiscardsTheLines) {
  EXPECT_EQ(runChild(nullptr, dir + "/stderr").find("line"), std::string::npos);
}

TEST_F(DebugOutputTarget, DashSendsThemToStderr) {
  EXPECT_NE(runChild("-", dir + "/stderr").find(kLines), std::string::npos);
}

TEST_F(DebugOutputTarget, AFileNameAppendsToThatFile) {
  const std::string log = dir + "/debug.log";
  std::ofstream(log) << "earlier\n";
  runChild(log.c_str(), dir + "/stderr");
  runChild(log.c_str(), dir + "/stderr");
  EXPECT_EQ(readFile(log), "earlier\n" + kLines + kLines);
}

}  // namespace
