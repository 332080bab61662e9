// The simulated backend over a state file: created when missing, read again
// when interfaces are listed with no handle open, written when the last
// handle closes and when the backend ends.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "chipsim/state_file.h"
#include "platform/file/descriptor.h"
#include "platform/file/exclusive_lock.h"
#include "platform/hid/backends.h"
#include "platform/hid/chip_turn.h"
#include "tests/platform/hid/bounded_turns.h"

namespace {

using hid::Access;
using hid::OpenFlags;

// Each test gets its own temporary folder, named by process id and test name. It is removed before
// use so a leftover from an earlier run cannot leak in, and removed again afterwards.
class SimulatedStateFile : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  std::filesystem::path file;

  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("solva_sim_" + std::to_string(::getpid()) + "_" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    file = dir / "state.txt";
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // The whole state file as text, or empty when it cannot be opened.
  std::string content() const {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Overwrites the state file. The temporary stream closes at the end of the statement, so the
  // text is on disk before the backend's next read.
  void put(const std::string& text) const { std::ofstream(file) << text; }
  // Parses the saved file and fails the test on any parse error, returning whatever state was
  // parsed.
  chipsim::State stored() const {
    auto parsed = chipsim::parseStateText(content());
    EXPECT_TRUE(parsed.errors.empty());
    return parsed.state;
  }

  // Whether another program could take the state file's lock now.
  bool lockIsFree() const {
    // `flock` locks belong to each open file description, so this separate `open` conflicts with a
    // lock the backend holds even inside the same process. Closing the descriptor drops any lock
    // taken here.
    const int fd = ::open((file.string() + ".lock").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;  // no lock file: nobody holds it
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
  }

  // Sends one erase through a write handle, leaving the handle open.
  static hid::Handle sendErase(hid::Platform& platform) {
    // Report id 0 and command byte 3 on the configuration record. Each such report raises the
    // chip's erase counter by one in the tests below.
    const hid::Handle writer = platform.open("sim:chip0/if2", Access::ReadWrite, OpenFlags::None);
    std::uint8_t report[65] = {0, 3};
    std::size_t written = 0;
    EXPECT_TRUE(platform.write(writer, report, sizeof report, written));
    return writer;
  }
};

// A missing file is written with the default state, which lists one chip's six records.
TEST_F(SimulatedStateFile, MissingFileIsCreatedWithOneChip) {
  auto platform = hid::makeSimulatedPlatform(file.string());
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(stored(), chipsim::defaultState());
  EXPECT_EQ(platform->listInterfaces().size(), 6u);
}

// Closing the writer while `other` is open leaves the file untouched. Closing the last handle
// saves both the erase counter and the received report with its interface.
TEST_F(SimulatedStateFile, SavedWhenTheLastHandleCloses) {
  auto platform = hid::makeSimulatedPlatform(file.string());
  const hid::Handle other = platform->open("sim:chip0/if0", Access::ReadWrite, OpenFlags::None);
  const hid::Handle writer = sendErase(*platform);
  ASSERT_TRUE(platform->close(writer));
  EXPECT_EQ(stored().chips[0].eraseCounter, 0);  // one handle still open
  ASSERT_TRUE(platform->close(other));
  const chipsim::State state = stored();
  EXPECT_EQ(state.chips[0].eraseCounter, 1);
  ASSERT_EQ(state.received.size(), 1u);
  EXPECT_EQ(state.received[0].report[1], 3);
  EXPECT_EQ(state.received[0].interface, 2u);
}

// The writer is never closed, so only the backend's end can have saved the erase.
TEST_F(SimulatedStateFile, SavedWhenTheBackendEnds) {
  {
    auto platform = hid::makeSimulatedPlatform(file.string());
    sendErase(*platform);
  }
  EXPECT_EQ(stored().chips[0].eraseCounter, 1);
}

// With no handle open, a listing rereads the file, so "chips = 2" gives 12 paths. A change made
// while a handle is open is ignored until that handle closes, and then "chips = 0" lists nothing.
TEST_F(SimulatedStateFile, ReadAgainWhenListedWithNoHandleOpen) {
  auto platform = hid::makeSimulatedPlatform(file.string());
  put("chips = 2\n");
  EXPECT_EQ(platform->listInterfaces().size(), 12u);

  const hid::Handle handle = platform->open("sim:chip1/if0", Access::QueryOnly, OpenFlags::None);
  put("chips = 0\n");
  EXPECT_EQ(platform->listInterfaces().size(), 12u);  // a handle is open: not read
  ASSERT_TRUE(platform->close(handle));
  EXPECT_TRUE(platform->listInterfaces().empty());
}

// Opening and closing a handle changes no state, so the file keeps its comment and layout byte for
// byte.
TEST_F(SimulatedStateFile, UnchangedStateIsNotWrittenBack) {
  const std::string handWritten = "# my chip\n[chip 0]\nserial = 00000042\n";
  put(handWritten);
  {
    auto platform = hid::makeSimulatedPlatform(file.string());
    const hid::Handle handle = platform->open("sim:chip0/if2", Access::ReadWrite, OpenFlags::None);
    ASSERT_NE(handle, hid::kInvalidHandle);
    platform->close(handle);
  }
  EXPECT_EQ(content(), handWritten);
}

// A file that does not parse as a state lists nothing and refuses opens, and the backend leaves
// its text as it was.
TEST_F(SimulatedStateFile, MalformedFileShowsNoDeviceAndIsKept) {
  put("chips = 1\n[chip 0]\npin = 12\n");
  {
    auto platform = hid::makeSimulatedPlatform(file.string());
    EXPECT_TRUE(platform->listInterfaces().empty());
    EXPECT_EQ(platform->open("sim:chip0/if2", Access::ReadWrite, OpenFlags::None), hid::kInvalidHandle);
  }
  EXPECT_EQ(content(), "chips = 1\n[chip 0]\npin = 12\n");
}

// Two matrix reports are queued. After one answer is read, the saved state keeps only the second,
// so a sent report is removed from the file.
TEST_F(SimulatedStateFile, MatrixReportsSentLeaveTheFile) {
  put("[chip 0]\nmatrix = on\nmatrix_report = 1\nmatrix_report = 2\n");
  {
    auto platform = hid::makeSimulatedPlatform(file.string());
    const hid::Handle reader = platform->open("sim:chip0/if2", Access::ReadWrite, OpenFlags::Overlapped);
    std::uint8_t buffer[65];
    ASSERT_TRUE(platform->startRead(reader, buffer, sizeof buffer));
    ASSERT_EQ(platform->waitRead(reader, 100), hid::WaitResult::Completed);
    EXPECT_EQ(buffer[5], 0x02);
    platform->close(reader);
  }
  const chipsim::State state = stored();
  ASSERT_EQ(state.chips[0].matrixReports.size(), 1u);
  EXPECT_EQ(state.chips[0].matrixReports[0], chipsim::KeySet{2});
}

// The lock file exists from construction, but the lock is free until a listing takes it. It stays
// held through every open handle and is released, with the state saved, only when the last handle
// closes.
TEST_F(SimulatedStateFile, TheLockIsHeldFromTheReadToTheWrite) {
  auto platform = hid::makeSimulatedPlatform(file.string());
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".lock"));
  EXPECT_TRUE(lockIsFree());
  ASSERT_EQ(platform->listInterfaces().size(), 6u);
  EXPECT_FALSE(lockIsFree());  // the search that follows the listing runs in the turn
  const hid::Handle reader = platform->open("sim:chip0/if2", Access::ReadWrite, OpenFlags::Overlapped);
  const hid::Handle writer = sendErase(*platform);
  ASSERT_TRUE(platform->close(writer));
  EXPECT_FALSE(lockIsFree());
  ASSERT_TRUE(platform->close(reader));
  EXPECT_TRUE(lockIsFree());
  EXPECT_EQ(stored().chips[0].eraseCounter, 1);

  // A first open after that starts the next turn on the file as it is then.
  put("[chip 0]\nerase_counter = 10\n");
  // An edit made while the lock was free is read by this first open, so the counter goes from 10
  // to 11.
  const hid::Handle again = sendErase(*platform);
  EXPECT_FALSE(lockIsFree());
  ASSERT_TRUE(platform->close(again));
  EXPECT_TRUE(lockIsFree());
  EXPECT_EQ(stored().chips[0].eraseCounter, 11);
}

// A listing that finds nothing releases the lock at once. So does a failed first open after a
// listing that did find chips, since interface 0 is set to open for nothing.
TEST_F(SimulatedStateFile, AListingOfNothingOrAFailedOpenEndsTheTurn) {
  put("chips = 0\n");
  auto platform = hid::makeSimulatedPlatform(file.string());
  EXPECT_TRUE(platform->listInterfaces().empty());
  EXPECT_TRUE(lockIsFree());

  put("[chip 0]\ninterface 0 open = none\n");
  ASSERT_EQ(platform->listInterfaces().size(), 6u);
  EXPECT_EQ(platform->open("sim:chip0/if0", Access::ReadWrite, OpenFlags::None), hid::kInvalidHandle);
  EXPECT_TRUE(lockIsFree());
}

// Another program keeps the lock past the process's bound: the chips are
// found all the same (the file read without the lock), but the operation has
// no turn: every report fails at once without a second wait, nothing is
// saved at its end, and the refusal is on record. The next operation, with
// the lock free, has its turn again.
TEST_F(SimulatedStateFile, AnOperationWithoutItsTurnFindsTheChipsAndSendsNothing) {
  put("[chip 0]\nerase_counter = 7\n");
  auto platform = hid::makeSimulatedPlatform(file.string());
  const std::string before = content();
  // A second descriptor on the lock file holds the lock as another program would, because `flock`
  // conflicts between separate open file descriptions.
  files::Descriptor holder(::open((file.string() + ".lock").c_str(), O_RDONLY | O_CLOEXEC));
  ASSERT_TRUE(holder.valid());
  ASSERT_EQ(::flock(holder.get(), LOCK_EX | LOCK_NB), 0);
  // Bounds the wait for the turn to 100 ms, so the listing below must take at least that long
  // before it gives up.
  const hidtest::BoundedTurns bounded(std::chrono::milliseconds(100));

  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(platform->listInterfaces().size(), 6u);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
  EXPECT_TRUE(hid::turnRefused());
  // Timed from here, the refusals below must come faster than the bound, which shows the operation
  // does not wait a second time.
  const auto tried = std::chrono::steady_clock::now();
  const hid::Handle reader = platform->open("sim:chip0/if2", Access::ReadWrite, OpenFlags::Overlapped);
  const hid::Handle writer = platform->open("sim:chip0/if2", Access::ReadWrite, OpenFlags::None);
  ASSERT_NE(writer, hid::kInvalidHandle);
  hid::Attributes attributes;
  EXPECT_TRUE(platform->getAttributes(writer, attributes));
  std::uint8_t report[65] = {0, 3};
  std::size_t written = 1;
  EXPECT_FALSE(platform->write(writer, report, sizeof report, written));
  EXPECT_EQ(written, 0u);
  EXPECT_EQ(platform->lastError(), files::kLockBusy);
  std::uint8_t answer[65] = {};
  EXPECT_FALSE(platform->startRead(reader, answer, sizeof answer));
  EXPECT_EQ(platform->lastError(), files::kLockBusy);
  EXPECT_LT(std::chrono::steady_clock::now() - tried, std::chrono::milliseconds(100));
  ASSERT_TRUE(platform->close(writer));
  ASSERT_TRUE(platform->close(reader));
  EXPECT_EQ(content(), before);

  holder.close();
  // Clears the refusal record, so the final check shows that the operation with the free lock was
  // not refused.
  hid::clearTurnRefused();
  const hid::Handle again = sendErase(*platform);
  ASSERT_TRUE(platform->close(again));
  EXPECT_EQ(stored().chips[0].eraseCounter, 8);
  EXPECT_FALSE(hid::turnRefused());
}

// A folder at the state file's path yields no chips and no open handle. Two listings and an open
// produce a single error line, the folder survives, and no lock file is made beside it.
TEST_F(SimulatedStateFile, AFolderIsNoStateFileAndIsToldOnce) {
  std::filesystem::create_directory(file);
  testing::internal::CaptureStderr();
  {
    auto platform = hid::makeSimulatedPlatform(file.string());
    EXPECT_TRUE(platform->listInterfaces().empty());
    EXPECT_TRUE(platform->listInterfaces().empty());
    EXPECT_EQ(platform->open("sim:chip0/if2", Access::ReadWrite, OpenFlags::None), hid::kInvalidHandle);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "solva: simulated HID state file: " + file.string() + " is not a regular file\n");
  EXPECT_TRUE(std::filesystem::is_directory(file));
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".lock"));
}

}  // namespace
