// Which keys are down, so that key messages carry Windows' previous key state
// (lParam bit 30) and a held key gives one key-up.
//
// X sends a held key's auto-repeat as a release and a press, one after the
// other. Windows sends repeated key-downs (bit 30 set) and a single key-up when
// the key is let go. A release is taken for an auto-repeat one, and dropped,
// when Qt marks it so (it has seen the press that follows it), or else when the
// X server still has the key down as the release is handled; a press of a key
// that is already down is a repeat.
#pragma once

#include <QSet>
#include <functional>
#include <optional>

namespace ui {

class HeldKeys {
 public:
  // What the X server says of a key now: down, up, or not known (no X server).
  using ServerQuery = std::function<std::optional<bool>()>;

  // A press of `key`; true when the key was down already (a repeat).
  bool Press(quint32 key, bool markedAutoRepeat);

  // A release of `key`; true when it is the real one (the key goes up), false
  // for the release half of an auto-repeat, which gives no key-up.
  bool Release(quint32 key, bool markedAutoRepeat, const ServerQuery& stillDown);

  bool IsDown(quint32 key) const { return m_down.contains(key); }

  // Forgets every key (the application lost the keyboard, so it will not see
  // their releases).
  void Clear() { m_down.clear(); }

 private:
  QSet<quint32> m_down;
};

// The keys of the application, as the key routing sees them.
HeldKeys& ApplicationHeldKeys();

// The identity of a key event's key: its native scan code, or its Qt key when
// it has none.
quint32 HeldKeyId(unsigned nativeScanCode, int qtKey);

}  // namespace ui
