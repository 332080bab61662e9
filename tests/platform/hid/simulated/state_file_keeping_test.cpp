// A simulated chip keeps what it takes, or takes nothing: before the first
// report of an operation its state file is replaced by the bytes it was read
// with, so a file that cannot be replaced (a folder the user may not write,
// a file-size limit below the file) fails every report with the reason, told
// once, and the file stays as it was. Where the save at the operation's end
// still fails (the limit leaves room for the file as read, not for the state
// saved), the close that ends the operation fails with the reason, so the
// command does not take the chip's answers for kept.
//
// Each case runs in a forked child: as an ordinary user (a root test drops
// to one, as root passes the folder's permission check) or under the limit,
// neither of which must reach the test program itself.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "chipsim/state_file.h"
#include "platform/file/descriptor.h"
#include "platform/hid/backends.h"
#include "tests/platform/file/save_row_child.h"
#include "tests/scratch_dir.h"
#include "tests/support/forked_child.h"

namespace {

using hid::Access;
using hid::OpenFlags;

// A chip as a user writes it, far smaller than the state the simulation
// saves after a report (every field of the chip and the report received).
const std::string kHandWritten = "# the test's chip\n[chip 0]\nerase_counter = 5\n";
// Room for the file as written, not for a saved state.
constexpr rlim_t kRoomForTheFileAsWritten = 256;

enum class Trouble {
  FolderRefuses,      // an ordinary user in a folder it may not write
  LimitBelowTheFile,  // a file-size limit smaller than the file
  LimitBelowTheSave,  // a limit that holds the file as read, not the save
};

struct KeepingCase {
  const char* name;
  Trouble trouble;
  // What the child saw: the erase report written, the error after it, the
  // close of the last handle and its error.
  bool written;
  int writeError;
  bool closed;
  int closeError;
  // The one line on standard error, after "<state file>: ".
  std::string line;
};

void PrintTo(const KeepingCase& c, std::ostream* os) { *os << c.name; }

std::string Outcome(bool written, int writeError, bool closed, int closeError) {
  return "write " + std::string(written ? "ok" : "failed") + " (" + std::to_string(writeError) + "), close " +
         (closed ? "ok" : "failed") + " (" + std::to_string(closeError) + ")";
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class StateFileKeeping : public testing::TestWithParam<KeepingCase> {
 protected:
  void SetUp() override {
    // The ordinary user reaches the chip's folder; the lock file is there
    // already, as any earlier run leaves it.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    std::ofstream(state) << kHandWritten;
    std::ofstream(state + ".lock");
    ASSERT_EQ(::chmod(state.c_str(), 0666), 0);
    ASSERT_EQ(::chmod((state + ".lock").c_str(), 0644), 0);
  }
  void TearDown() override { ::chmod(folder.c_str(), 0755); }

  // Runs one erase report through the simulated backend in a child set up
  // for the trouble; what it saw, as Outcome gives it.
  std::string RunChild(Trouble trouble) {
    // Pipes, which no file-size limit reaches, bring back what the child saw
    // and its standard error (far less than a pipe holds).
    int seenPipe[2] = {-1, -1};
    int errPipe[2] = {-1, -1};
    if (::pipe2(seenPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0) {
      ADD_FAILURE() << "no pipe: " << std::strerror(errno);
      return "";
    }
    const files::Descriptor seenRead(seenPipe[0]), seenWrite(seenPipe[1]);
    const files::Descriptor errRead(errPipe[0]), errWrite(errPipe[1]);
    const auto child = testsupport::RunForked(
        [&]() -> int {
          const int out = seenWrite.get();
          if (::dup2(errWrite.get(), STDERR_FILENO) < 0) return solva_test::kRowCannotRun;
          if (trouble == Trouble::FolderRefuses) {
            if (::chmod(folder.c_str(), 0555) != 0) return solva_test::kRowCannotRun;
            solva_test::enterRow(folder.c_str(), false, true);
          }
          rlimit unlimited{};
          if (trouble != Trouble::FolderRefuses)
            unlimited = solva_test::limitFileSize(trouble == Trouble::LimitBelowTheFile ? kHandWritten.size() - 1
                                                                                        : kRoomForTheFileAsWritten);
          std::string seen;
          {
            auto platform = hid::makeSimulatedPlatform(state);
            const hid::Handle writer = platform->open("sim:chip0/if2", Access::ReadWrite, OpenFlags::None);
            if (writer == hid::kInvalidHandle) return 3;
            std::uint8_t report[65] = {0, 3};
            std::size_t count = 0;
            const bool written = platform->write(writer, report, sizeof report, count);
            const int writeError = written ? 0 : platform->lastError();
            const bool closed = platform->close(writer);
            seen = Outcome(written, writeError, closed, closed ? 0 : platform->lastError());
            // The limit lifted, the end of the program would be free to
            // save: what the command was told is lost stays lost.
            if (trouble != Trouble::FolderRefuses) ::setrlimit(RLIMIT_FSIZE, &unlimited);
          }
          return ::write(out, seen.data(), seen.size()) == static_cast<ssize_t>(seen.size()) ? 0 : 4;
        },
        std::chrono::seconds(30));
    if (testsupport::ExitedWith(child, solva_test::kRowCannotRun)) return "";
    EXPECT_TRUE(testsupport::ExitedWith(child, 0)) << testsupport::ChildEnd(child);
    stderrText = Drain(errRead.get());
    return Drain(seenRead.get());
  }

  // What a pipe holds, once its writer has ended.
  static std::string Drain(int fd) {
    ::fcntl(fd, F_SETFL, O_NONBLOCK);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    return text;
  }

  solva_test::ScratchDir dir;
  std::string folder = dir.file("chip");
  std::string state = folder + "/state";
  std::string stderrText;
};

TEST_P(StateFileKeeping, NothingIsAcknowledgedThatTheFileCannotKeep) {
  const KeepingCase& c = GetParam();
  const std::string seen = RunChild(c.trouble);
  if (seen.empty()) GTEST_SKIP() << "the child's set-up is not possible here";
  EXPECT_EQ(seen, Outcome(c.written, c.writeError, c.closed, c.closeError));
  EXPECT_EQ(stderrText, "solva: simulated HID state file: cannot write " + state + ": " + c.line + "\n");
  // The file keeps every byte the user wrote.
  EXPECT_EQ(ReadAll(state), kHandWritten);
}

INSTANTIATE_TEST_SUITE_P(
    Troubles, StateFileKeeping,
    testing::Values(KeepingCase{"a folder an ordinary user may not write", Trouble::FolderRefuses, false, EACCES, true,
                                0,
                                std::string("no new file can be made beside it: ") + std::strerror(EACCES) +
                                    "; the simulated chip takes no report"},
                    KeepingCase{"a file-size limit below the file", Trouble::LimitBelowTheFile, false, EFBIG, true, 0,
                                std::string(std::strerror(EFBIG)) + "; the simulated chip takes no report"},
                    KeepingCase{"a file-size limit below the state saved", Trouble::LimitBelowTheSave, true, 0, false,
                                EFBIG,
                                std::string(std::strerror(EFBIG)) + "; what the simulated chip received is lost"}),
    [](const testing::TestParamInfo<KeepingCase>& info) {
      switch (info.param.trouble) {
        case Trouble::FolderRefuses:
          return std::string("FolderRefuses");
        case Trouble::LimitBelowTheFile:
          return std::string("LimitBelowTheFile");
        case Trouble::LimitBelowTheSave:
          return std::string("LimitBelowTheSave");
      }
      return std::string("Unknown");
    });

}  // namespace
