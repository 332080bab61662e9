// "Hot track keys": switches the chip's key-matrix reports on, highlights on
// the Default page the key pressed on the chip's keyboard, and switches the
// reports off again.
//
// The loop waits for each report in slices of at most 100 ms and lets the
// window handle its events between them, so the editor stays live. It ends
// when a key that was not highlighted is pressed, when `stopRequested` says so
// (the command chosen again, the window closing), or when a read fails. After
// a failed read a new search tells whether the chip went away (an "Error"
// box); every end while the chip is still there sends the matrix-off command.
#pragma once

#include <QString>
#include <functional>

#include "platform/ui/win32/win_types.h"

// The Default page's key buttons as the loop sees them, by key index 16·Y + X.
class HotTrackKeys {
 public:
  virtual ~HotTrackKeys() = default;
  virtual int KeyState(int index) const = 0;
  // Sets the button's highlight state and repaints it.
  virtual void SetKeyState(int index, int state) = 0;
};

struct HotTrackHooks {
  // Waits `ms` milliseconds while the window handles its events.
  std::function<void(int ms)> sleep;
  // Asked after every wait; true ends the tracking.
  std::function<bool()> stopRequested;
};

// The time one pass of the loop rests, and the longest slice of a wait.
inline constexpr int kHotTrackPassMs = 100;

void RunHotTrackKeys(HWND owner, const QString& pinText, HotTrackKeys& keys,
                     const HotTrackHooks& hooks);
