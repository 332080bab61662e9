// solva_cli under a file-size limit (ulimit -f): a write past the limit
// fails as on a full disk instead of ending the process, for the log and
// for the simulated chip's state file alike.
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "cli_run_fixture.h"

namespace {

using cli_test::CliRunTest;

const char* const kPinText = "0123456789abcdef";

class FileSizeLimit : public CliRunTest {
 protected:
  // Runs solva_cli with its file-size limit at limit bytes. The child takes
  // the limit from this process at its start, with SIGXFSZ at its default
  // action (ending the process), as from a shell's ulimit -f.
  cli_test::CliRun runLimited(const std::vector<std::string>& arguments, rlim_t limit) {
    rlimit saved{};
    EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = limit;
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const pid_t pid = cli_test::startCli(dir_, state_, arguments);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    return cli_test::finishCli(dir_, pid);
  }
  std::size_t namesInFolder() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_.path())) ++count;
    return count;
  }
};

TEST_F(FileSizeLimit, ALogAtTheLimitLosesTheRecordAndTheRunEndsAsItWould) {
  chipState("chips = 1\n");
  // The log is as large as the limit allows, the state file far smaller.
  constexpr rlim_t kLimit = 1 << 20;
  const std::string log = dir_.file("solva.log");
  const std::string full(kLimit, 'r');
  cli_test::writeFile(log, full);
  const cli_test::CliRun r = runLimited({"-c", "-p", kPinText, "-l", log}, kLimit);
  EXPECT_TRUE(r.ended);
  // Logging never changes an exit code: the erase succeeded.
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "solva_cli: cannot write to the log file " + log + ": " + std::strerror(EFBIG) +
                       "; the record of this run is lost\n");
  EXPECT_EQ(cli_test::readFile(log), full);
  EXPECT_EQ(cli_test::readState(state_).chips[0].eraseCounter, 1);
}

// The limit falls in the middle of the record: the part written before it
// is cut back off, so the file keeps exactly its old bytes, the line gives
// the write's own reason, and the next run's record starts on a line of its
// own.
TEST_F(FileSizeLimit, ARecordCutShortByTheLimitIsCutBackOff) {
  chipState("chips = 1\n[chip 0]\nserial = 0A1B2C3D\n");
  constexpr rlim_t kLimit = 1 << 20;
  const std::string log = dir_.file("solva.log");
  // Room for 10 bytes of the record.
  const std::string old = std::string(kLimit - 11, 'r') + "\n";
  cli_test::writeFile(log, old);
  const std::vector<std::string> erase{"-c", "-p", kPinText, "-l", log};
  const cli_test::CliRun limited = runLimited(erase, kLimit);
  EXPECT_TRUE(limited.ended);
  EXPECT_EQ(limited.status, 0);
  EXPECT_EQ(limited.err, "solva_cli: cannot write to the log file " + log + ": " + std::strerror(EFBIG) +
                             "; the record of this run is lost\n");
  EXPECT_EQ(cli_test::readFile(log), old);

  const cli_test::CliRun next = run(erase);
  EXPECT_EQ(next.status, 0);
  EXPECT_EQ(next.err, "");
  const std::string after = cli_test::readFile(log);
  ASSERT_EQ(after.substr(0, old.size()), old);
  const std::string stamp = R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d: )";
  EXPECT_TRUE(
      std::regex_match(after.substr(old.size()), std::regex(stamp + "CMD=erase;STATE=success;SN=0A1B2C3D;REV=1026;\n")))
      << after.substr(old.size());
}

// The simulated chip could not keep what it received: the run fails as a
// transfer failure of the chip does, with no record, and the file stays.
TEST_F(FileSizeLimit, AStateFilePastTheLimitFailsTheRunAndIsLeftAsItWas) {
  const std::string before = "chips = 1\n";
  const std::string lost = "solva: simulated HID state file: cannot write " + state_ + ": " + std::strerror(EFBIG) +
                           "; what the simulated chip received is lost\n";
  // Room for the file as it is and for the lines on standard error (a file
  // here as well), not for the state a run saves: every field of the chip
  // and the reports it received.
  constexpr rlim_t kLimit = 512;
  const std::string log = dir_.file("solva.log");
  cli_test::writeFile(dir_.file("project.solva"), cli_test::utf16leFile(cli_test::distinctiveLines()));
  struct Run {
    std::vector<std::string> arguments;
    std::string out;
  };
  const std::vector<Run> runs{
      {{"-c", "-p", kPinText, "-l", log}, cli_test::red("Error: SOLVA can not erased.", "0004")},
      {{"-f", dir_.file("project.solva"), "-p", kPinText, "-l", log},
       cli_test::red("Error: Fail to write keytables", "0004")},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(run.arguments[0]);
    chipState(before);
    const cli_test::CliRun r = runLimited(run.arguments, kLimit);
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.status, 4);
    EXPECT_EQ(r.out, run.out);
    EXPECT_EQ(r.err, lost);
    EXPECT_EQ(cli_test::readFile(state_), before);
    EXPECT_EQ(cli_test::readFile(log), "");
    // The state file, its lock, the log, the project and the run's two
    // output files: no temporary file.
    EXPECT_EQ(namesInFolder(), 6u);
  }
}

}  // namespace
