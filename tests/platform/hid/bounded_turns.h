// The process's turn policy with a short bound on the wait, for as long as
// the object lives, and no refused turn on record; then back to the default
// (no limit) with a clean record, whatever the test did.
#pragma once

#include <chrono>

#include "platform/hid/chip_turn.h"

namespace hidtest {

// The policy every test expects: no limit, no hooks, nothing on record.
inline void RestoreDefaultTurns() {
  hid::setTurnWaitLimit(std::nullopt);
  hid::setTurnWaitHooks({});
  hid::clearTurnRefused();
}

class BoundedTurns {
 public:
  explicit BoundedTurns(std::chrono::milliseconds limit) {
    hid::setTurnWaitLimit(limit);
    hid::clearTurnRefused();
  }
  ~BoundedTurns() { RestoreDefaultTurns(); }
  BoundedTurns(const BoundedTurns&) = delete;
  BoundedTurns& operator=(const BoundedTurns&) = delete;
};

}  // namespace hidtest
