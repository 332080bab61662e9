/*
 * Tracks held keys for the key routing. Press and Release keep a set of key ids, and the
 * application's shared instance is cleared whenever the application stops being active.
 */
#include "platform/ui/keys/held_keys_internal.h"

#include <QGuiApplication>

namespace ui {

bool HeldKeys::Press(quint32 key, bool markedAutoRepeat) {
  const bool wasDown = m_down.contains(key);
  m_down.insert(key);
  return wasDown || markedAutoRepeat;
}

bool HeldKeys::Release(quint32 key, bool markedAutoRepeat, const ServerQuery& stillDown) {
  // A marked repeat leaves the key in the set, so the press that follows reports a repeat.
  if (markedAutoRepeat) return false;
  // The server is asked only about a key recorded as down. An unknown answer counts as a real
  // release.
  if (m_down.contains(key) && stillDown) {
    const std::optional<bool> down = stillDown();
    if (down && *down) return false;
  }
  m_down.remove(key);
  return true;
}

HeldKeys& ApplicationHeldKeys() {
  static HeldKeys* keys = [] {
    auto* k = new HeldKeys;
    // The connection is made only if a QGuiApplication exists at the first call.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
      QObject::connect(app, &QGuiApplication::applicationStateChanged, app, [k](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive) k->Clear();
      });
    }
    return k;
  }();
  return *keys;
}

quint32 HeldKeyId(unsigned nativeScanCode, int qtKey) {
  constexpr quint32 kByQtKey = 0x80000000u;
  // The high bit keeps Qt key ids apart from scan codes: scan code 38 gives 38, while no scan code
  // with Qt::Key_A (0x41) gives 0x80000041.
  return nativeScanCode ? nativeScanCode : (kByQtKey | static_cast<quint32>(qtKey));
}

}  // namespace ui
