// The process's turn policy: no limit by default, a bound that refuses the
// turn when it runs out (and records it), hooks around a wait that does not
// end at once, and one wait per command: a turn refused is only tried again
// until the record is cleared.
#include "platform/hid/chip_turn.h"

#include <fcntl.h>
#include <sys/file.h>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "platform/file/descriptor.h"
#include "platform/file/exclusive_lock.h"
#include "tests/platform/hid/bounded_turns.h"
#include "tests/scratch_dir.h"

namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

class ChipTurnTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mine.valid());
    ASSERT_TRUE(holder.valid());
    hid::clearTurnRefused();
    hid::setTurnWaitHooks({[this] { events += "started "; }, [this] { events += "ended "; }});
  }
  // The policy as every other test of the program expects it.
  void TearDown() override { hidtest::RestoreDefaultTurns(); }
  void hold() { ASSERT_EQ(::flock(holder.get(), LOCK_EX | LOCK_NB), 0); }

  solva_test::ScratchDir dir;
  files::Descriptor mine{::open(dir.file("lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600)};
  files::Descriptor holder{::open(dir.file("lock").c_str(), O_RDONLY | O_CLOEXEC)};
  std::string events;
};

TEST_F(ChipTurnTest, ByDefaultTheWaitHasNoLimit) {
  EXPECT_EQ(hid::turnWaitLimit(), std::nullopt);
  hold();
  std::thread release([&] {
    std::this_thread::sleep_for(milliseconds(150));
    ::flock(holder.get(), LOCK_UN);
  });
  const int result = hid::waitForTurn(mine.get(), {});
  release.join();
  EXPECT_EQ(result, 0);
  EXPECT_EQ(events, "started ended ");
  EXPECT_FALSE(hid::turnRefused());
}

TEST_F(ChipTurnTest, AFreeTurnIsTakenWithoutAWait) {
  hid::setTurnWaitLimit(milliseconds(100));
  EXPECT_EQ(hid::waitForTurn(mine.get(), {}), 0);
  EXPECT_EQ(events, "");
  EXPECT_FALSE(hid::turnRefused());
}

TEST_F(ChipTurnTest, ABoundThatRunsOutRefusesTheTurnOnceAndThenOnlyTries) {
  hid::setTurnWaitLimit(milliseconds(200));
  EXPECT_EQ(hid::turnWaitLimit(), milliseconds(200));
  hold();
  const Clock::time_point start = Clock::now();
  EXPECT_EQ(hid::waitForTurn(mine.get(), {}), files::kLockBusy);
  EXPECT_GE(Clock::now() - start, milliseconds(200));
  EXPECT_TRUE(hid::turnRefused());
  EXPECT_EQ(events, "started ended ");

  // The same command's next turn: tried, not waited for.
  const Clock::time_point again = Clock::now();
  EXPECT_EQ(hid::waitForTurn(mine.get(), {}), files::kLockBusy);
  EXPECT_LT(Clock::now() - again, milliseconds(150));
  EXPECT_EQ(events, "started ended ");
  // Tried all the same: a turn that became free is taken.
  ASSERT_EQ(::flock(holder.get(), LOCK_UN), 0);
  EXPECT_EQ(hid::waitForTurn(mine.get(), {}), 0);
  ASSERT_EQ(::flock(mine.get(), LOCK_UN), 0);

  // A new command clears the record and waits again.
  hid::clearTurnRefused();
  hold();
  EXPECT_EQ(hid::waitForTurn(mine.get(), {}), files::kLockBusy);
  EXPECT_EQ(events, "started ended started ended ");
}

// A bound longer than the notice's delay (the editor's is): the wait says
// once that it waits and still ends at the bound, with the turn refused,
// while the holder keeps the lock. The holder lets go once the wait is over,
// or much later, so a wait that does not end at its bound ends all the same.
TEST_F(ChipTurnTest, ABoundLongerThanTheNoticeDelayStillRunsOut) {
  const milliseconds bound = files::kLockNoticeDelay + milliseconds(300);
  const milliseconds fallback = bound + std::chrono::seconds(3);
  hid::setTurnWaitLimit(bound);
  hold();
  std::promise<void> over;
  std::thread release([&, waitOver = over.get_future()] {
    waitOver.wait_for(fallback);
    ::flock(holder.get(), LOCK_UN);
  });
  int notices = 0;
  const Clock::time_point start = Clock::now();
  const int result = hid::waitForTurn(mine.get(), [&] { ++notices; });
  const Clock::duration waited = Clock::now() - start;
  over.set_value();
  release.join();

  EXPECT_EQ(result, files::kLockBusy);
  EXPECT_GE(waited, bound);
  EXPECT_LT(waited, fallback);
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(hid::turnRefused());
  EXPECT_EQ(events, "started ended ");
}

TEST_F(ChipTurnTest, ARecordedRefusalStaysUntilCleared) {
  EXPECT_FALSE(hid::turnRefused());
  hid::noteTurnRefused();
  EXPECT_TRUE(hid::turnRefused());
  hid::clearTurnRefused();
  EXPECT_FALSE(hid::turnRefused());
}

}  // namespace
