// An ordinary user's run on a simulated chip whose state file it may write
// but not replace (its folder is not the user's to write): the chip takes no
// report, so the run fails as a transfer failure of the chip does (the
// read/write error exit, no log record), with one line naming the state file
// and the reason, and the file stays as it was. A root test runs solva_cli as
// an unprivileged user, as root passes the folder's permission check.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "cli_run_fixture.h"

namespace {

using cli_test::CliRunTest;

// The unprivileged user a root test runs solva_cli as.
const char* const kUnprivileged = "65534";

class StateFileKeeping : public CliRunTest {
 protected:
  StateFileKeeping() { state_ = chipFolder_ + "/state"; }
  void SetUp() override {
    // The user reaches the folders; the state file and its lock are there
    // already and the user may write the file, not the folder it is in.
    ASSERT_EQ(::chmod(dir_.path().c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(chipFolder_.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(logFolder_.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(logFolder_.c_str(), 0777), 0);
    cli_test::writeFile(state_, kBefore);
    cli_test::writeFile(state_ + ".lock", "");
    ASSERT_EQ(::chmod(state_.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(chipFolder_.c_str(), 0555), 0);
  }
  void TearDown() override { ::chmod(chipFolder_.c_str(), 0755); }

  cli_test::CliRun runAsOrdinaryUser(const std::vector<std::string>& arguments) {
    std::vector<std::string> launcher;
    if (::geteuid() == 0)
      launcher = {"/usr/bin/setpriv", std::string("--reuid=") + kUnprivileged, std::string("--regid=") + kUnprivileged,
                  "--clear-groups"};
    return cli_test::finishCli(dir_, cli_test::startCli(dir_, state_, arguments, {}, "cli", launcher));
  }

  const std::string kBefore = "# the test's chip\n[chip 0]\nerase_counter = 5\n";
  std::string chipFolder_ = dir_.file("chip");
  std::string logFolder_ = dir_.file("logs");
  std::string log_ = logFolder_ + "/solva.log";
};

TEST_F(StateFileKeeping, AFolderThatRefusesANewFileFailsTheEraseAsATransfer) {
  if (::geteuid() == 0 && ::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "no setpriv to run as another user";
  const cli_test::CliRun r = runAsOrdinaryUser({"-c", "-p", "3A5C7E91B2D4068A", "-l", log_});
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.out, cli_test::red("Error: SOLVA can not erased.", "0004"));
  EXPECT_EQ(r.err, "solva: simulated HID state file: cannot write " + state_ + ": no new file can be made beside it: " +
                       std::strerror(EACCES) + "; the simulated chip takes no report\n");
  EXPECT_EQ(cli_test::readFile(log_), "");
  EXPECT_EQ(cli_test::readFile(state_), kBefore);
}

}  // namespace
