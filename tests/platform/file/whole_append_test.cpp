// A record appended whole or not at all while another program appends to
// the same file: a write that fails part way (here at the file-size limit)
// is cut back off, but only as far as its own bytes, so another program's
// record is never cut with it.
#include "platform/file/whole_append.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/file/descriptor.h"
#include "platform/file/exclusive_lock.h"
#include "platform/file/save_row_child.h"
#include "support/forked_child.h"
#include "tests/scratch_dir.h"

namespace {

// The bytes of the record that fit below the file-size limit.
constexpr std::size_t kRoom = 6;
// The file before the append: its last line ends kRoom bytes short of the
// limit.
const std::string kOld = std::string(solva_test::kRowFileSizeLimit - kRoom - 1, 'o') + "\n";
const std::string kRecord = "01.02.2026 10:00:00: CMD=erase;STATE=success;;\n";
const std::string kOthers = "the other program's record\n";

// What the other program does while this append's write has failed part way.
enum class Other {
  Nothing,
  AppendsWithoutTheLock,  // a plain write of its own record
  AppendsWholeToo,        // an append through appendWhole, which takes the lock
};

// The other program, with an open file of its own on the log, staged at the
// seam between this append's failed write and its cut. It has no file-size
// limit of its own.
//
// Another run that appends through appendWhole first tries for the lock
// without waiting: that try is made here, at the worst moment for this
// append. When it gets the lock (this append holds none), its record goes in
// at once, between this write and its cut, as it would then. When it does
// not, it would wait in flock until this append lets go: its record is
// appended once this append has returned.
class OtherProgram : public files::AppendSeam {
 public:
  OtherProgram(const std::string& path, Other what, const rlimit& unlimited)
      : fd_(::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC)), what_(what), unlimited_(unlimited) {
    files::setAppendSeam(this);
  }
  ~OtherProgram() override { files::setAppendSeam(nullptr); }

  void afterPartialWrite(int) override {
    ::setrlimit(RLIMIT_FSIZE, &unlimited_);
    switch (what_) {
      case Other::Nothing:
        break;
      case Other::AppendsWithoutTheLock:
        if (::write(fd_.get(), kOthers.data(), kOthers.size()) != static_cast<ssize_t>(kOthers.size())) failed_ = true;
        break;
      case Other::AppendsWholeToo:
        if (files::lockExclusively(fd_.get(), {}, std::chrono::milliseconds(0)) == 0) {
          ::flock(fd_.get(), LOCK_UN);
          appendOwn();
        } else {
          waiting_ = true;
        }
        break;
    }
  }
  // After this append returned: the other run's wait for the lock ends.
  void finish() {
    if (waiting_) appendOwn();
  }
  bool failed() const { return failed_ || !fd_.valid(); }

 private:
  void appendOwn() {
    if (files::appendWhole(fd_.get(), kOthers.data(), kOthers.size()) != 0) failed_ = true;
  }

  files::Descriptor fd_;
  Other what_;
  rlimit unlimited_;
  bool waiting_ = false;
  bool failed_ = false;
};

TEST(WholeAppend, AWriteCutShortIsCutBackOffButNeverAnotherProgramsRecord) {
  const struct {
    const char* name;
    Other other;
    std::string after;
  } cases[] = {
      {"no other program", Other::Nothing, kOld},
      // Its record follows the part of this one that reached the file: a
      // cut there would take it too, so the file keeps both.
      {"another program appends without the lock", Other::AppendsWithoutTheLock,
       kOld + kRecord.substr(0, kRoom) + kOthers},
      {"another run appends whole", Other::AppendsWholeToo, kOld + kOthers},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    solva_test::ScratchDir dir;
    const std::string path = dir.file("solva.log");
    std::ofstream(path, std::ios::binary) << kOld;
    const auto status = testsupport::RunForked(
        [&] {
          const rlimit unlimited = solva_test::limitFileSize();
          const files::Descriptor log(::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
          OtherProgram other(path, c.other, unlimited);
          if (!log || other.failed()) return 10;
          if (files::appendWhole(log.get(), kRecord.data(), kRecord.size()) != EFBIG) return 11;
          other.finish();
          return other.failed() ? 12 : 0;
        },
        std::chrono::seconds(20));
    if (testsupport::ExitedWith(status, solva_test::kRowCannotRun)) GTEST_SKIP() << "no file-size limit here";
    ASSERT_TRUE(testsupport::ExitedWith(status, 0))
        << testsupport::ChildEnd(status)
        << " (10: a file did not open, 11: the append did not fail with EFBIG, 12: the other program's write failed)";
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(bytes.substr(0, kOld.size()), kOld);
    // What follows the old bytes, readable in a failure.
    EXPECT_EQ(bytes.substr(kOld.size()), c.after.substr(kOld.size()));
  }
}

}  // namespace
