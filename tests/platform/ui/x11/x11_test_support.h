// Shared pieces of the window layer's tests under a real X server: key codes,
// and a shown, active dialog that records the key messages it is offered.
#pragma once

#include <QApplication>
#include <QWidget>

#include "tests/platform/ui/ui_test_support.h"
#include "tests/support/xcb_test_main.h"

namespace x11test {

// The longest a test waits for the application to see what the server did.
inline constexpr int kXWaitMs = 3000;

// Linux input-event codes of the keys the tests press.
inline constexpr unsigned kEvdevEsc = 1;
inline constexpr unsigned kEvdevTab = 15;
inline constexpr unsigned kEvdevEnter = 28;
inline constexpr unsigned kEvdevA = 30;
inline constexpr unsigned kEvdevLeftAlt = 56;
inline constexpr unsigned kEvdevSpace = 57;
inline constexpr unsigned kEvdevF4 = 62;
inline constexpr unsigned kEvdevNumLock = 69;
inline constexpr unsigned kEvdevDown = 108;

// Shows the dialog and waits until it is the active window with its focus.
inline bool ShowActive(CWnd& dialog) {
  QWidget* w = dialog.GetWidget();
  w->show();
  w->raise();
  w->activateWindow();
  return uitest::WaitUntil([w] { return w->isActiveWindow() && QApplication::focusWidget(); }, kXWaitMs);
}

// The messages of one kind among those recorded.
inline std::vector<MSG> OfKind(const std::vector<MSG>& messages, UINT kind) {
  std::vector<MSG> out;
  for (const MSG& m : messages)
    if (m.message == kind) out.push_back(m);
  return out;
}

inline bool Bit(LPARAM l, int bit) { return (l >> bit) & 1; }

}  // namespace x11test
