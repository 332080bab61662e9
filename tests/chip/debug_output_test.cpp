// The environment's choice of where debugger-output lines go is made once per
// process, so each case runs this test program again as a child.
#include "chip/debug_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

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
  // A child that waits in its open fails the case instead of hanging it.
  int status = 0;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > giveUp) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      ADD_FAILURE() << "the child did not end";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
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

// The one line a refused target gets: the target, the reason, and that the
// lines go nowhere.
std::string refusal(const std::string& target, const std::string& reason) {
  return "solva: debug output " + target + ": " + reason + "; its lines are discarded\n";
}

TEST_F(DebugOutputTarget, AFifoThatIsReadGetsTheLines) {
  const std::string fifo = dir + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(runChild(fifo.c_str(), dir + "/stderr"), "");
  std::string got(256, '\0');
  const ssize_t n = read(reader, got.data(), got.size());
  close(reader);
  ASSERT_GE(n, 0);
  got.resize(static_cast<std::size_t>(n));
  EXPECT_EQ(got, kLines);
}

// Each target that cannot take the lines: the child starts, ends, and says
// so once on stderr.
TEST_F(DebugOutputTarget, ATargetThatCannotTakeTheLinesIsToldOnceAndLeftAlone) {
  const std::string fifo = dir + "/unread";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = dir + "/folder";
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  const std::string inMissingFolder = dir + "/missing/debug.log";
  // A name's line feed would split the line: it is shown as \x0A.
  const std::string withLineFeed = dir + "/missing\nfolder/debug.log";
  const struct {
    std::string target;
    std::string reason;
    std::string shown;  // the target as the line shows it, when not as given
  } cases[] = {
      {fifo, "no program reads this FIFO", ""},
      {folder, "Is a directory", ""},
      {inMissingFolder, "No such file or directory", ""},
      {"/dev/null", "not a regular file or FIFO", ""},
      {withLineFeed, "No such file or directory", dir + "/missing" + "\\x0A" + "folder/debug.log"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(runChild(c.target.c_str(), dir + "/stderr"), refusal(c.shown.empty() ? c.target : c.shown, c.reason));
  }
  EXPECT_FALSE(std::filesystem::exists(dir + "/missing"));
}

}  // namespace
