// Taking turns at a chip with other programs: how long this program waits
// for a chip that another program holds (the lock of a hidraw node, the
// lock file of the simulated chip), what it does while it waits, and the
// record of a turn it did not get. One policy for the whole process; both
// backends follow it.
//
// By default the wait has no limit (an unattended programmer waits its
// turn). A windowed program sets a bound, so that its window does not stay
// frozen, and hooks that show the user it waits. A wait that runs out
// refuses the turn: the operation then fails, and the record tells why.
// Once a turn is refused, further turns are only tried, not waited for,
// until the record is cleared, so one command waits at most once.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace hid {

struct TurnWaitHooks {
  std::function<void()> started;  // a wait for another program's turn begins
  std::function<void()> ended;    // it is over, with the turn or without
};

// The longest wait for a turn; nullopt: until it is free (the default).
void setTurnWaitLimit(std::optional<std::chrono::milliseconds> limit);
std::optional<std::chrono::milliseconds> turnWaitLimit();

// Called around each wait that does not end at once; none by default.
void setTurnWaitHooks(TurnWaitHooks hooks);
TurnWaitHooks turnWaitHooks();

// Whether a turn was refused since the record was last cleared.
bool turnRefused();
void clearTurnRefused();
// Records a refused turn: an operation failed for lack of one.
void noteTurnRefused();

// Takes the exclusive lock of `fd` as the policy says: at once when it is
// free; otherwise between the hooks, within the limit, with `notice` called
// once after files::kLockNoticeDelay of waiting. 0 when taken,
// files::kLockBusy when the turn was refused (and recorded), else the errno
// value of the failure.
int waitForTurn(int fd, const std::function<void()>& notice);

}  // namespace hid
