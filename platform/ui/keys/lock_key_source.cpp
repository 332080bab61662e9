/*
 * Keeps one replaceable source of lock-key states in a function-local static for
 * CurrentLockKeyStates; while that source is empty, the display is queried directly.
 */
#include "platform/ui/keys/lock_key_source.h"

namespace ui {
namespace {
LockKeyStateSource& Source() {
  static LockKeyStateSource source;
  return source;
}
}  // namespace

LockKeyStates CurrentLockKeyStates() { return Source() ? Source()() : QueryLockKeyStates(); }

LockKeyStateSource SetLockKeyStateSource(LockKeyStateSource source) {
  LockKeyStateSource previous = std::move(Source());
  Source() = std::move(source);
  return previous;
}

}  // namespace ui
