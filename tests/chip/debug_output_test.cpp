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

#include "support/forked_child.h"

namespace {

constexpr const char* kChildMarker = "SOLVA_DEBUG_OUTPUT_TEST_CHILD";

// Runs the child case `childCase` with SOLVA_DEBUG_OUTPUT set (or unset
// when null); returns what the child wrote to stderr. A child that waits (in
// its open, in a write) fails the case at `limit` instead of hanging it.
std::string runChild(const char* target, const std::string& stderrFile,
                     const std::string& childCase = "DISABLED_WritesTwoLines",
                     std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  const std::string filter = "--gtest_filter=DebugOutputChild." + childCase;
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    setenv(kChildMarker, "1", 1);
    if (target)
      setenv("SOLVA_DEBUG_OUTPUT", target, 1);
    else
      unsetenv("SOLVA_DEBUG_OUTPUT");
    if (!freopen(stderrFile.c_str(), "w", stderr)) _exit(3);
    execl("/proc/self/exe", "chip_tests", filter.c_str(), "--gtest_also_run_disabled_tests", nullptr);
    _exit(4);
  }
  const auto status = testsupport::WaitForChild(pid, limit);
  EXPECT_TRUE(testsupport::ExitedWith(status, 0)) << testsupport::ChildEnd(status);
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

// More lines than a pipe holds (64 KiB unless the system was told
// otherwise), each of 64 bytes with its number, so that a reader can tell
// which of them came.
constexpr int kManyLines = 4096;
std::string numberedLine(int n) {
  char text[65];
  std::snprintf(text, sizeof text, "line %05d %052d\n", n, 0);
  return text;
}

// Disabled: it runs only as the child of the FIFO case below.
TEST(DebugOutputChild, DISABLED_WritesMoreThanAPipeHolds) {
  if (!std::getenv(kChildMarker)) GTEST_SKIP();
  for (int n = 0; n < kManyLines; ++n) chip::debug_output(numberedLine(n));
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

// A reader that holds the FIFO open and never reads: the program writes
// what the pipe has room for and drops the rest, line by line, and ends as
// soon as it is done, never waiting for the reader.
TEST_F(DebugOutputTarget, AFifoThatIsNotReadDropsTheLinesBeyondItsRoomWithoutWaiting) {
  const std::string fifo = dir + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(runChild(fifo.c_str(), dir + "/stderr", "DISABLED_WritesMoreThanAPipeHolds", std::chrono::seconds(10)), "");
  std::string got;
  char buffer[4096];
  for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;) got.append(buffer, static_cast<std::size_t>(n));
  close(reader);
  // The first lines, each whole, as many as the pipe had room for.
  std::string expected;
  for (int n = 0; n < kManyLines && expected.size() < got.size(); ++n) expected += numberedLine(n);
  EXPECT_EQ(got, expected);
  EXPECT_GT(got.size(), 0u);
  EXPECT_LT(got.size(), numberedLine(0).size() * kManyLines);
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
