// The exclusive lock and its wait: taken at once when free, waited for while
// another open file holds it, and given up when a bound runs out.
#include "platform/file/exclusive_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/file/descriptor.h"
#include "tests/scratch_dir.h"

namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// Two open files of one lock file: each is another holder to the other.
struct LockFiles : testing::Test {
  solva_test::ScratchDir dir;
  files::Descriptor mine{::open(dir.file("lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600)};
  files::Descriptor other{::open(dir.file("lock").c_str(), O_RDONLY | O_CLOEXEC)};

  void SetUp() override {
    ASSERT_TRUE(mine.valid());
    ASSERT_TRUE(other.valid());
  }
  // Whether `mine` holds the lock: the other open file cannot take it.
  bool mineHolds() { return ::flock(other.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK; }
};

TEST_F(LockFiles, AFreeLockIsTakenAtOnceWithOrWithoutABound) {
  for (const std::optional<milliseconds> limit : {std::optional<milliseconds>{}, std::optional{milliseconds(0)}}) {
    int told = 0;
    const auto tell = [&] { ++told; };
    EXPECT_EQ(files::lockExclusively(mine.get(), tell, limit), 0);
    EXPECT_TRUE(mineHolds());
    EXPECT_EQ(told, 0);
    ASSERT_EQ(::flock(mine.get(), LOCK_UN), 0);
  }
}

TEST_F(LockFiles, ABoundedWaitRunsOutWithItsOwnFailureAndTakesNothing) {
  ASSERT_EQ(::flock(other.get(), LOCK_EX | LOCK_NB), 0);
  int told = 0;
  const auto tell = [&] { ++told; };
  const Clock::time_point start = Clock::now();
  EXPECT_EQ(files::lockExclusively(mine.get(), tell, milliseconds(150)), files::kLockBusy);
  const Clock::duration waited = Clock::now() - start;
  EXPECT_GE(waited, milliseconds(150));
  EXPECT_LT(waited, milliseconds(150) + files::kLockNoticeDelay);
  // Shorter than the notice's delay: nothing said.
  EXPECT_EQ(told, 0);
  // Only trying fails at once.
  const Clock::time_point tried = Clock::now();
  EXPECT_EQ(files::lockExclusively(mine.get(), {}, milliseconds(0)), files::kLockBusy);
  EXPECT_LT(Clock::now() - tried, milliseconds(100));
  // Nothing was taken: the holder still has it, and it is free once it goes.
  ASSERT_EQ(::flock(other.get(), LOCK_UN), 0);
  EXPECT_EQ(::flock(other.get(), LOCK_EX | LOCK_NB), 0);
}

// A holder that lets go within the bound hands the lock over, bounded wait
// or not.
TEST_F(LockFiles, AWaitEndsWhenTheHolderLetsGo) {
  for (const std::optional<milliseconds> limit : {std::optional<milliseconds>{}, std::optional{milliseconds(20000)}}) {
    ASSERT_EQ(::flock(other.get(), LOCK_EX | LOCK_NB), 0);
    std::thread release([&] {
      std::this_thread::sleep_for(milliseconds(100));
      ::flock(other.get(), LOCK_UN);
    });
    const Clock::time_point start = Clock::now();
    const int result = files::lockExclusively(mine.get(), {}, limit);
    release.join();
    EXPECT_EQ(result, 0);
    EXPECT_GE(Clock::now() - start, milliseconds(100));
    EXPECT_LT(Clock::now() - start, milliseconds(5000));
    EXPECT_TRUE(mineHolds());
    ASSERT_EQ(::flock(mine.get(), LOCK_UN), 0);
  }
}

}  // namespace
