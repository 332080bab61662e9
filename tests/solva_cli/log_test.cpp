/*
 * Tests the log file class, the record builders and the log-line writer of solva_cli against real
 * files and FIFOs in scratch folders. The CLogFile tests go through LogfileOpen, Append, Close and
 * the error getters, and show that LogfileOpen accepts a path it cannot open: the error is kept
 * for OpenError and each later Append returns false. The FifoLog fixture opens a nonblocking
 * reader before the log, so that the log's open finds a reader. The LogRecords tests share
 * theCliOptions.logEnabled and theLogFile with the program, and end with logging switched off and
 * the log closed.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <regex>
#include <utility>
#include <vector>

#include "cli_test_support.h"
#include "solva_cli/cli_options.h"
#include "solva_cli/log_file.h"
#include "solva_cli/log_records.h"
#include "support/forked_child.h"

namespace {

using cli_test::readFile;

// An empty name is the one open that returns false; the red line with its ANSI colour codes is
// compared byte for byte.
TEST(CLogFile, AnEmptyNameIsRefusedWithARedLine) {
  solva_cli::CLogFile log;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(log.LogfileOpen(""));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\x1b[0;31mError: LogfileOpen - No filename specified.\x1b[0m\n");
  EXPECT_FALSE(log.IsOpen());
  EXPECT_EQ(log.FileName(), "");
}

// The inner scope destroys the first CLogFile before a second one opens the same path, and the
// expected text shows that the second open appended rather than truncated.
TEST(CLogFile, AppendsAndNeverTruncates) {
  cli_test::ScratchDir dir;
  const std::string path = dir.file("solva.log");
  {
    solva_cli::CLogFile log;
    EXPECT_TRUE(log.LogfileOpen(path));
    EXPECT_EQ(log.FilePath(), path);
    EXPECT_EQ(readFile(path), "");  // created when missing
    log.Append("first\n");
  }
  solva_cli::CLogFile again;
  again.LogfileOpen(path);
  again.Append("second\n");
  again.Close();
  // Written after Close, so this line must not show up in the file.
  again.Append("after close\n");
  EXPECT_EQ(readFile(path), "first\nsecond\n");
}

// The second open takes over from the first: a.log is left as an empty file, and only b.log gets
// the line.
TEST(CLogFile, TheLastOpenNamesTheLog) {
  cli_test::ScratchDir dir;
  solva_cli::CLogFile log;
  log.LogfileOpen(dir.file("a.log"));
  EXPECT_TRUE(log.LogfileOpen(dir.file("b.log")));
  EXPECT_TRUE(log.IsOpen());
  EXPECT_EQ(log.FileName(), dir.file("b.log"));
  EXPECT_TRUE(log.Append("line\n"));
  log.Close();
  EXPECT_EQ(readFile(dir.file("a.log")), "");  // created by its open, then left
  EXPECT_EQ(readFile(dir.file("b.log")), "line\n");
}

// An open that failed on a missing folder leaves nothing behind that would stop the next open.
TEST(CLogFile, AnOpenAfterAFailedOneWorks) {
  cli_test::ScratchDir dir;
  solva_cli::CLogFile log;
  log.LogfileOpen(dir.file("missing/a.log"));
  EXPECT_TRUE(log.LogfileOpen(dir.file("b.log")));
  log.Append("line\n");
  log.Close();
  EXPECT_EQ(readFile(dir.file("b.log")), "line\n");
}

// The open still returns true and IsOpen stays true. The failure shows only in Append's false and
// in OpenError, no file is created, and nothing is printed.
TEST(CLogFile, AFolderThatDoesNotExistLosesTheLinesQuietly) {
  cli_test::ScratchDir dir;
  const std::string path = dir.file("missing/solva.log");
  solva_cli::CLogFile log;
  testing::internal::CaptureStdout();
  EXPECT_TRUE(log.LogfileOpen(path));
  EXPECT_FALSE(log.Append("line\n"));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_TRUE(log.IsOpen());
  EXPECT_EQ(log.OpenError(), ENOENT);
  EXPECT_EQ(log.WriteError(), 0);  // nothing was written: the open had failed
  EXPECT_FALSE(std::filesystem::exists(path));
}

// ENXIO is what a nonblocking write-only open of a FIFO with no reader gives, so the log's open
// did not block waiting for a reader.
TEST(CLogFile, AFifoThatNoOneReadsCannotBeOpenedAndIsNotWaitedFor) {
  cli_test::ScratchDir dir;
  const std::string path = dir.file("log.fifo");
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  solva_cli::CLogFile log;
  EXPECT_TRUE(log.LogfileOpen(path));
  EXPECT_EQ(log.OpenError(), ENXIO);
  EXPECT_FALSE(log.Append("line\n"));
}

// A FIFO log with a reader of the test's own; `full` fills the pipe first.
class FifoLog : public testing::Test {
 protected:
  // The reader must be open before LogfileOpen, or the log would get ENXIO as in the test above;
  // O_NONBLOCK keeps the reader's own open from waiting for a writer.
  void SetUp() override {
    ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
    reader_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader_, 0);
    ASSERT_TRUE(log_.LogfileOpen(path_));
    ASSERT_EQ(log_.OpenError(), 0);
  }
  // reader_ is -1 when a test has already closed it itself.
  void TearDown() override {
    if (reader_ >= 0) ::close(reader_);
  }

  cli_test::ScratchDir dir_;
  // Members are initialised in declaration order, so dir_ exists before path_ is built from it.
  std::string path_ = dir_.file("log.fifo");
  int reader_ = -1;
  solva_cli::CLogFile log_;
};

// A second nonblocking writer fills the pipe until write stops returning a positive count; the
// reader reads nothing, so the pipe stays full.
TEST_F(FifoLog, AFullPipeFailsTheWriteAtOnce) {
  const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  const std::string block(4096, 'x');
  while (::write(writer, block.data(), block.size()) > 0) {
  }
  ::close(writer);
  // The log's write fails at once with EAGAIN instead of blocking on the full pipe.
  EXPECT_FALSE(log_.Append("line\n"));
  EXPECT_EQ(log_.WriteError(), EAGAIN);
  EXPECT_FALSE(log_.Append("next\n"));  // the stream stays failed
}

// The write runs in a child of its own: a SIGPIPE that ends the process
// fails this test alone.
TEST_F(FifoLog, AReaderThatWentAwayFailsTheWriteWithoutEndingTheProcess) {
  ::close(reader_);
  // Marked closed so that TearDown does not close the descriptor a second time.
  reader_ = -1;
  const auto status = testsupport::RunForked(
      [this] {
        if (log_.Append("line\n")) return 1;
        if (log_.WriteError() != EPIPE) return 2;
        // A SIGPIPE that is blocked rather than handled stays pending after the write; code 3
        // catches that case, where the signal would still reach the process once it is unblocked.
        sigset_t pending;
        sigpending(&pending);
        return sigismember(&pending, SIGPIPE) ? 3 : 0;
      },
      std::chrono::seconds(20));
  EXPECT_TRUE(testsupport::ExitedWith(status, 0))
      << testsupport::ChildEnd(status) << " (1: the write succeeded, 2: not EPIPE, 3: a SIGPIPE is pending)";
}

TEST(LogRecords, TimestampIsDayMonthYearAndTime) {
  // TZ is saved and later restored or unset, because setenv changes the environment for every
  // later test in the process.
  const char* oldTz = std::getenv("TZ");
  const std::string saved = oldTz ? oldTz : "";
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  // timegm reads these fields as UTC and TZ is UTC, so the text is the same whether LogTimestamp
  // formats local time or UTC. tm_mon counts from 0, so 11 prints as month 12, and tm_year counts
  // from 1900.
  std::tm when{};
  when.tm_year = 2026 - 1900;
  when.tm_mon = 11;
  when.tm_mday = 14;
  when.tm_hour = 9;
  when.tm_min = 5;
  when.tm_sec = 7;
  EXPECT_EQ(solva_cli::LogTimestamp(::timegm(&when)), "14.12.2026 09:05:07");
  if (oldTz)
    ::setenv("TZ", saved.c_str(), 1);
  else
    ::unsetenv("TZ");
  ::tzset();
}

TEST(LogRecords, RecordsFromTheirFixedPieces) {
  EXPECT_EQ(solva_cli::EraseRecord("SN=0A1B2C3D;REV=1026"), "CMD=erase;STATE=success;SN=0A1B2C3D;REV=1026;");
  // An empty serial piece leaves an empty field between the two semicolons, so the record still
  // ends with ";".
  EXPECT_EQ(solva_cli::EraseRecord(""), "CMD=erase;STATE=success;;");
  EXPECT_EQ(solva_cli::WriteRecord("", "/tmp/x.solva"), "CMD=write;STATE=success;;FILE=/tmp/x.solva;");
}

// Four calls and only one line: before the open nothing is written, the empty record adds nothing,
// and once logEnabled is false the write record is dropped.
TEST(LogRecords, WriteLogLineNeedsTheOptionARecordAndAnOpenLog) {
  cli_test::ScratchDir dir;
  const std::string path = dir.file("solva.log");
  solva_cli::theCliOptions.logEnabled = true;
  solva_cli::WriteLogLine("CMD=erase;STATE=success;;");  // not open yet: nothing, no crash
  solva_cli::theLogFile.LogfileOpen(path);
  solva_cli::WriteLogLine("CMD=erase;STATE=success;;");
  solva_cli::WriteLogLine("");
  solva_cli::theCliOptions.logEnabled = false;
  solva_cli::WriteLogLine("CMD=write;STATE=success;;FILE=x;");
  solva_cli::theLogFile.Close();

  const std::regex line(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d: CMD=erase;STATE=success;;\n)");
  EXPECT_TRUE(std::regex_match(readFile(path), line)) << readFile(path);
}

// The fields of a record as a reader splits them: at each ";", each into
// its key and value at the first "=".
std::vector<std::pair<std::string, std::string>> recordFields(const std::string& record) {
  // Worked example: "CMD=write;FILE=a;" gives {CMD, write} and {FILE, a}, and start ends at 17,
  // the record's size. A field with no "=" gets an empty value.
  std::vector<std::pair<std::string, std::string>> fields;
  std::size_t start = 0;
  for (std::size_t end; (end = record.find(';', start)) != std::string::npos; start = end + 1) {
    const std::string field = record.substr(start, end - start);
    const std::size_t equals = field.find('=');
    fields.emplace_back(field.substr(0, equals), equals == std::string::npos ? "" : field.substr(equals + 1));
  }
  // Text left after the last ";" stops start short of the record's size and fails here.
  EXPECT_EQ(start, record.size()) << "the record does not end with its field's \";\"";
  return fields;
}

// A name's control characters would end the record early, a ";" would end
// its field and add one, and a backslash of its own would pass for an
// escape: each of them is written as a backslash, 'x' and its two
// upper-case hex digits, so the record stays one line with its five fields
// whatever the name holds. Other bytes, UTF-8 text too, stay as they are.
TEST(LogRecords, ARecordIsOneLineWithItsOwnFieldsWhateverTheNameHolds) {
  const std::string escape = "\\x";
  const struct {
    std::string name;
    std::string logged;
  } cases[] = {
      {"/home/user/table.solva", "/home/user/table.solva"},
      {"a;SN=FFFFFFFF;.solva", "a" + escape + "3BSN=FFFFFFFF" + escape + "3B.solva"},
      {"back\\slash.solva", "back" + escape + "5Cslash.solva"},
      {"a\nSN=FORGED;STATE=success;.solva",
       "a" + escape + "0ASN=FORGED" + escape + "3BSTATE=success" + escape + "3B.solva"},
      {"a\rb.solva", "a" + escape + "0Db.solva"},
      {"a\tb.solva", "a" + escape + "09b.solva"},
      {"a\x7f\x01.solva", "a" + escape + "7F" + escape + "01.solva"},
      {"back\\x0A.solva", "back" + escape + "5Cx0A.solva"},
      {"/home/user/My project (2) \xc3\xa4.solva", "/home/user/My project (2) \xc3\xa4.solva"},
  };
  // Each case gets a fresh folder, so the log holds exactly one record.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.logged);
    cli_test::ScratchDir dir;
    const std::string path = dir.file("solva.log");
    solva_cli::theCliOptions.logEnabled = true;
    solva_cli::theLogFile.LogfileOpen(path);
    solva_cli::WriteLogLine(solva_cli::WriteRecord("SN=0A1B2C3D;REV=1026", c.name));
    solva_cli::theLogFile.Close();
    solva_cli::theCliOptions.logEnabled = false;
    const std::string log = readFile(path);
    const std::string tail = ": CMD=write;STATE=success;SN=0A1B2C3D;REV=1026;FILE=" + c.logged + ";\n";
    // Checked first so that the substr offsets below cannot go below zero.
    ASSERT_GE(log.size(), tail.size());
    EXPECT_EQ(log.substr(log.size() - tail.size()), tail);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_EQ(log.find('\r'), std::string::npos);
    const std::vector<std::pair<std::string, std::string>> fields{
        {"CMD", "write"}, {"STATE", "success"}, {"SN", "0A1B2C3D"}, {"REV", "1026"}, {"FILE", c.logged}};
    // tail starts with ": " and ends with a line feed: +2 skips the colon and space, and length -
    // 3 also drops the line feed, which leaves exactly "CMD=...;FILE=...;".
    EXPECT_EQ(recordFields(log.substr(log.size() - tail.size() + 2, tail.size() - 3)), fields);
  }
}

}  // namespace
