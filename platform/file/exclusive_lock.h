// Taking turns at a file or node that several programs use: an exclusive
// advisory lock (flock) on an open descriptor, waited for with one word
// after a while, without a limit or within a bound.
#pragma once

#include <cerrno>
#include <chrono>
#include <functional>
#include <optional>

namespace files {

// How long a program waits for the lock before it says that it waits, and
// how often it asks meanwhile.
inline constexpr std::chrono::milliseconds kLockNoticeDelay{1000};
inline constexpr std::chrono::milliseconds kLockRetryInterval{10};

// The failure of a wait that ran out of its bound: another open file still
// holds the lock (flock's own answer when it may not wait).
inline constexpr int kLockBusy = EWOULDBLOCK;

// Takes an exclusive flock on `fd`. While another open file holds it, the
// wait goes on until it is free, or, with a `limit`, for at most that long
// (a limit of 0 only tries). When the wait lasts kLockNoticeDelay, `waiting`
// is called, once. 0 when the lock is taken, kLockBusy when the limit ran
// out, else the errno value of the failure. The lock lasts until every
// descriptor of this open file is closed.
int lockExclusively(int fd, const std::function<void()>& waiting = {},
                    std::optional<std::chrono::milliseconds> limit = std::nullopt);

}  // namespace files
