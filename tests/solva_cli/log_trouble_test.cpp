// A log named with "-l" that cannot be opened or written: the run ends as
// it would without the log, and one line on standard error says so,
// naming the file. With "-l" given twice the last value names the log.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "cli_run_fixture.h"
#include "non_regular_paths.h"
#include "platform/file/save_row_child.h"
#include "support/forked_child.h"

namespace {

using cli_test::CliRunTest;
using cli_test::red;

const char* const kPinText = "0123456789abcdef";
const std::string kStamp = R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d: )";

std::string cannotOpen(const std::string& path, int error) {
  return "solva_cli: cannot open the log file " + path + ": " + std::strerror(error) + "; no record will be written\n";
}

std::string cannotWrite(const std::string& path, int error) {
  return "solva_cli: cannot write to the log file " + path + ": " + std::strerror(error) +
         "; the record of this run is lost\n";
}

TEST_F(CliRunTest, AFifoLogThatNoOneReadsIsNotWaitedFor) {
  chipState("chips = 1\n");
  const std::string fifo = cli_test::makeFifo(dir_, "log.fifo");
  ASSERT_FALSE(fifo.empty());
  const cli_test::CliRun r = run({"-v", "-c", "-p", kPinText, "-l", fifo});
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "Info: Erase Solvane\nSuccess: SOLVA successful erased.. Code=0x0000\n");
  EXPECT_EQ(r.err, cannotOpen(fifo, ENXIO));
  EXPECT_EQ(cli_test::readState(state_).chips[0].eraseCounter, 1);
}

TEST_F(CliRunTest, ALogThatCannotBeOpenedIsToldAlsoWhenTheRunFails) {
  chipState("chips = 0\n");
  const std::string log = dir_.file("missing/solva.log");
  const cli_test::CliRun r = run({"-c", "-p", kPinText, "-l", log});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, red("Error: No SOLVA found on system", "0001"));
  EXPECT_EQ(r.err, cannotOpen(log, ENOENT));
}

// A line feed in the name would split the line in two: the line shows it
// as a backslash, 'x' and its two hex digits, when the log cannot be opened
// and when it cannot be written (a link with such a name to a full device).
TEST_F(CliRunTest, TheLinesOfALogNameWithALineFeedStayOneLine) {
  chipState("chips = 1\n");
  const cli_test::CliRun unopened = run({"-c", "-p", kPinText, "-l", dir_.file("missing\nfolder/solva.log")});
  EXPECT_EQ(unopened.status, 0);
  EXPECT_EQ(unopened.err, cannotOpen(dir_.file("missing") + "\\x0A" + "folder/solva.log", ENOENT));

  struct stat info {};
  if (::stat("/dev/full", &info) != 0 || !S_ISCHR(info.st_mode)) GTEST_SKIP() << "no /dev/full here";
  const std::string link = dir_.file("full\nlog");
  ASSERT_EQ(::symlink("/dev/full", link.c_str()), 0);
  const cli_test::CliRun unwritten = run({"-c", "-p", kPinText, "-l", link});
  EXPECT_EQ(unwritten.status, 0);
  EXPECT_EQ(unwritten.err, cannotWrite(dir_.file("full") + "\\x0A" + "log", ENOSPC));
}

TEST_F(CliRunTest, ALogThatTakesNoMoreLosesTheRecordWithALine) {
  chipState("chips = 1\n");
  // A FIFO whose reader reads nothing and whose pipe is full.
  const std::string fifo = cli_test::makeFifo(dir_, "full.fifo");
  ASSERT_FALSE(fifo.empty());
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  const std::string block(4096, 'x');
  while (::write(writer, block.data(), block.size()) > 0) {
  }
  const cli_test::CliRun r = run({"-c", "-p", kPinText, "-l", fifo});
  ::close(writer);
  ::close(reader);
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, cannotWrite(fifo, EAGAIN));
}

TEST_F(CliRunTest, AFullDiskLosesTheRecordWithALine) {
  struct stat info {};
  if (::stat("/dev/full", &info) != 0 || !S_ISCHR(info.st_mode)) GTEST_SKIP() << "no /dev/full here";
  chipState("chips = 1\n");
  const cli_test::CliRun r = run({"-c", "-p", kPinText, "-l", "/dev/full"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, cannotWrite("/dev/full", ENOSPC));
}

// A log on a file system that fills up in the middle of the record: the
// record is cut back off, so the file keeps exactly its old bytes, the line
// on standard error gives the write's own reason, and the next run's record,
// once there is room again, starts on a line of its own. The file system is
// a tiny one mounted in a child's own mount namespace, where solva_cli runs
// too; nothing of it outlives the child.
TEST_F(CliRunTest, ARecordCutShortByAFullDiskIsCutBackOff) {
  chipState("chips = 1\n[chip 0]\nserial = 0A1B2C3D\n");
  const std::string tiny = dir_.file("tiny");
  ASSERT_TRUE(std::filesystem::create_directory(tiny));
  const std::string log = tiny + "/solva.log";
  const std::vector<std::string> erase{"-c", "-p", kPinText, "-l", log};
  // Room for 20 bytes of the record: the rest of the log's last block.
  constexpr std::size_t kRoom = 20;
  std::string old;
  const auto status = testsupport::RunForked(
      [&] {
        solva_test::enterRow(tiny.c_str(), true, false);
        struct statvfs fs {};
        if (::statvfs(tiny.c_str(), &fs) != 0 || fs.f_blocks < 2) return 10;
        const std::size_t block = fs.f_bsize;
        cli_test::writeFile(tiny + "/filler", std::string((fs.f_blocks - 1) * block, 'f'));
        old = std::string(block - kRoom - 1, 'r') + "\n";
        cli_test::writeFile(log, old);
        if (::statvfs(tiny.c_str(), &fs) != 0 || fs.f_bavail != 0 || cli_test::readFile(log) != old) return 11;
        cli_test::writeFile(dir_.file("old.log"), old);
        const cli_test::CliRun full =
            cli_test::finishCli(dir_, cli_test::startCli(dir_, state_, erase, {}, "full"), "full");
        cli_test::writeFile(dir_.file("full.log"), cli_test::readFile(log));
        std::filesystem::remove(tiny + "/filler");
        const cli_test::CliRun freed =
            cli_test::finishCli(dir_, cli_test::startCli(dir_, state_, erase, {}, "freed"), "freed");
        cli_test::writeFile(dir_.file("freed.log"), cli_test::readFile(log));
        return full.status == 0 && freed.status == 0 ? 0 : 12;
      },
      2 * cli_test::kRunBound + std::chrono::seconds(10));
  if (testsupport::ExitedWith(status, solva_test::kRowCannotRun))
    GTEST_SKIP() << "no tiny file system can be mounted here (needs mount namespaces)";
  ASSERT_TRUE(testsupport::ExitedWith(status, 0))
      << testsupport::ChildEnd(status) << " (10, 11: the full file system could not be made, 12: a run did not end 0)";
  old = cli_test::readFile(dir_.file("old.log"));
  EXPECT_EQ(cli_test::readFile(dir_.file("full-stderr.txt")), cannotWrite(log, ENOSPC));
  EXPECT_EQ(cli_test::readFile(dir_.file("full.log")), old);
  EXPECT_EQ(cli_test::readFile(dir_.file("freed-stderr.txt")), "");
  const std::string freed = cli_test::readFile(dir_.file("freed.log"));
  ASSERT_EQ(freed.substr(0, old.size()), old);
  EXPECT_TRUE(std::regex_match(freed.substr(old.size()),
                               std::regex(kStamp + "CMD=erase;STATE=success;SN=0A1B2C3D;REV=1026;\n")))
      << freed.substr(old.size());
}

TEST_F(CliRunTest, TheLastLogValueNamesTheLog) {
  chipState("chips = 1\n[chip 0]\nserial = 0A1B2C3D\n");
  const std::string first = dir_.file("first.log");
  const std::string second = dir_.file("second.log");
  const cli_test::CliRun r = run({"-l", first, "-c", "-l", second, "-p", kPinText});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(std::filesystem::exists(first));  // opened while the arguments were walked
  EXPECT_EQ(cli_test::readFile(first), "");
  EXPECT_TRUE(std::regex_match(cli_test::readFile(second),
                               std::regex(kStamp + "CMD=erase;STATE=success;SN=0A1B2C3D;REV=1026;\n")))
      << cli_test::readFile(second);
}

TEST_F(CliRunTest, AnUnusableFirstLogValueIsNotToldWhenTheLastOneWorks) {
  chipState("chips = 1\n");
  const std::string log = dir_.file("solva.log");
  const cli_test::CliRun r = run({"-c", "-p", kPinText, "-l", dir_.file("missing/a.log"), log});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_NE(cli_test::readFile(log), "");
}

}  // namespace
