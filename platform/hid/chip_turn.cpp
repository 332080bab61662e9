/*
 * Keeps one process-wide turn policy (limit, hooks, refused record) in a static object.
 * waitForTurn first tries the lock without waiting. Unless a turn was already refused or the limit
 * is zero or less, it then waits between the hooks, and it records a refusal when that wait runs
 * out.
 */
#include "platform/hid/chip_turn.h"

#include <atomic>
#include <mutex>

#include "platform/file/exclusive_lock.h"

namespace hid {
namespace {

struct Policy {
  std::mutex mutex;
  std::optional<std::chrono::milliseconds> limit;
  TurnWaitHooks hooks;
  // Atomic, so the refused record is read and set without the mutex.
  std::atomic<bool> refused{false};
};

Policy& policy() {
  static Policy shared;
  return shared;
}

}  // namespace

void setTurnWaitLimit(std::optional<std::chrono::milliseconds> limit) {
  const std::lock_guard<std::mutex> guard(policy().mutex);
  policy().limit = limit;
}

std::optional<std::chrono::milliseconds> turnWaitLimit() {
  const std::lock_guard<std::mutex> guard(policy().mutex);
  return policy().limit;
}

void setTurnWaitHooks(TurnWaitHooks hooks) {
  const std::lock_guard<std::mutex> guard(policy().mutex);
  policy().hooks = std::move(hooks);
}

TurnWaitHooks turnWaitHooks() {
  const std::lock_guard<std::mutex> guard(policy().mutex);
  return policy().hooks;
}

bool turnRefused() { return policy().refused; }
void clearTurnRefused() { policy().refused = false; }
void noteTurnRefused() { policy().refused = true; }

int waitForTurn(int fd, const std::function<void()>& notice) {
  // A zero bound makes this a try only; any result but kLockBusy (taken, or a real error) is
  // returned as it is.
  const int free = files::lockExclusively(fd, {}, std::chrono::milliseconds(0));
  if (free != files::kLockBusy) return free;
  const std::optional<std::chrono::milliseconds> limit = turnWaitLimit();
  // Copies are taken under the mutex, so the hooks and the wait run without holding it.
  const TurnWaitHooks hooks = turnWaitHooks();
  if (turnRefused() || (limit && limit->count() <= 0)) {
    noteTurnRefused();
    return files::kLockBusy;
  }
  if (hooks.started) hooks.started();
  const int failure = files::lockExclusively(fd, notice, limit);
  if (hooks.ended) hooks.ended();
  if (failure == files::kLockBusy) noteTurnRefused();
  return failure;
}

}  // namespace hid
