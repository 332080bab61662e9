// Taking turns at a file or node that several programs use: an exclusive
// advisory lock (flock) on an open descriptor, waited for with one word
// after a while.
#pragma once

#include <chrono>
#include <functional>

namespace files {

// How long a program waits for the lock before it says that it waits, and
// how often it asks meanwhile.
inline constexpr std::chrono::milliseconds kLockNoticeDelay{1000};
inline constexpr std::chrono::milliseconds kLockRetryInterval{10};

// Takes an exclusive flock on `fd`. When another open file holds it still
// after kLockNoticeDelay, `waiting` is called once and the wait goes on
// without a limit until the lock is free. 0 when the lock is taken, else the
// errno value of the failure. The lock lasts until every descriptor of this
// open file is closed.
int lockExclusively(int fd, const std::function<void()>& waiting = {});

}  // namespace files
