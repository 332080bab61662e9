/*
 * Checks ui::HeldKeys, which remembers which X keycodes are down so that a press can be told apart
 * from an auto-repeat and a dropped release from a real key-up. Press returns true for a repeat,
 * and Release returns true when a key-up should follow. IsDown and Clear read and reset the same
 * set. Release may take a server query: an empty optional means there is no answer. The last test
 * drives the whole path, from Qt key events on an edit in a dialog to the messages the dialog
 * pretranslates.
 */
#include "platform/ui/keys/held_keys_internal.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/ui_test_support.h"

namespace {

constexpr quint32 kKeyA = 38;  // X keycode of "a"
constexpr quint32 kKeyB = 56;

// The three answers a release can get from the server: no server to ask, key still down, or key
// up.
const ui::HeldKeys::ServerQuery kServerUnknown = [] { return std::optional<bool>(); };
const ui::HeldKeys::ServerQuery kServerDown = [] { return std::optional<bool>(true); };
const ui::HeldKeys::ServerQuery kServerUp = [] { return std::optional<bool>(false); };

TEST(HeldKeys, FirstPressIsNewLaterPressesRepeat) {
  ui::HeldKeys keys;
  EXPECT_FALSE(keys.Press(kKeyA, false));
  EXPECT_TRUE(keys.Press(kKeyA, false));   // press after press: auto-repeat without releases
  EXPECT_FALSE(keys.Press(kKeyB, false));  // another key is new
  // An unmarked release that the server cannot confirm is taken as real, so A is up again and the
  // press that follows counts as new.
  EXPECT_TRUE(keys.Release(kKeyA, false, kServerUnknown));
  EXPECT_FALSE(keys.Press(kKeyA, false));
}

TEST(HeldKeys, PressMarkedAutoRepeatIsARepeat) {
  ui::HeldKeys keys;
  EXPECT_TRUE(keys.Press(kKeyA, true));
}

TEST(HeldKeys, ReleaseOfAnAutoRepeatGivesNoKeyUp) {
  struct Case {
    const char* what;
    bool marked;
    const ui::HeldKeys::ServerQuery* server;
    bool real;
  };
  const Case cases[] = {
      {"marked by Qt", true, &kServerUnknown, false},
      {"marked by Qt, whatever the server says", true, &kServerUp, false},
      {"unmarked, server has the key down", false, &kServerDown, false},
      {"unmarked, server has it up", false, &kServerUp, true},
      {"unmarked, no server to ask", false, &kServerUnknown, true},
  };
  for (const Case& c : cases) {
    ui::HeldKeys keys;
    keys.Press(kKeyA, false);
    // Each case presses A and then releases it once. The result says whether a key-up comes out. A
    // dropped release leaves the key down: for example, unmarked with the server saying down gives
    // false, IsDown stays true and the next press returns true.
    EXPECT_EQ(keys.Release(kKeyA, c.marked, *c.server), c.real) << c.what;
    EXPECT_EQ(keys.IsDown(kKeyA), !c.real) << c.what;
    // The press that follows a dropped release is a repeat.
    if (!c.real) {
      EXPECT_TRUE(keys.Press(kKeyA, false)) << c.what;
    }
  }
}

TEST(HeldKeys, ReleaseOfAKeyNotSeenDownIsReal) {
  ui::HeldKeys keys;
  // Nothing was seen down here, so the release is real even though the server says the key is
  // down.
  EXPECT_TRUE(keys.Release(kKeyA, false, kServerDown));  // pressed before the application saw it
}

TEST(HeldKeys, ClearForgetsEveryKey) {
  ui::HeldKeys keys;
  keys.Press(kKeyA, false);
  keys.Press(kKeyB, false);
  keys.Clear();
  EXPECT_FALSE(keys.IsDown(kKeyA));
  // After Clear, B's press counts as new again.
  EXPECT_FALSE(keys.Press(kKeyB, false));
}

// The key messages of a held key: Qt gives its auto-repeat as marked release and
// press pairs; the window sees Windows' repeated key-downs and one key-up.
TEST(HeldKeys, RoutedAsRepeatedKeyDownsAndOneKeyUp) {
  constexpr unsigned kEvdevA = 30;
  uitest::RecordingDialog dialog(uitest::HostTemplate({ui::EditText(1001, 10, 10, 80, 12)}));
  // Returns FALSE without the base handling, so every recorded message still reaches the edit,
  // which is why its text can be checked at the end.
  dialog.passToBase = false;
  ASSERT_TRUE(dialog.Create());
  dialog.GetWidget()->show();
  QWidget* edit = dialog.GetDlgItem(1001)->GetWidget();
  uitest::SendKey(edit, QEvent::KeyPress, Qt::Key_A, kEvdevA, Qt::NoModifier, "a");
  // Each marked release and press pair is one Qt auto-repeat: the release is dropped and the press
  // becomes a WM_KEYDOWN whose previous-state bit is set.
  for (int i = 0; i < 2; ++i) {
    uitest::SendKey(edit, QEvent::KeyRelease, Qt::Key_A, kEvdevA, Qt::NoModifier, "a", true);
    uitest::SendKey(edit, QEvent::KeyPress, Qt::Key_A, kEvdevA, Qt::NoModifier, "a", true);
  }
  // The final unmarked release meets no server on the offscreen platform, so it is real and gives
  // the single WM_KEYUP.
  uitest::SendKey(edit, QEvent::KeyRelease, Qt::Key_A, kEvdevA, Qt::NoModifier, "a");

  std::vector<std::pair<UINT, bool>> seen;  // message, previous key state
  // Bit 30 of lParam is the previous key state: false only for the first key-down, true for both
  // repeats and for the key-up.
  for (const MSG& m : dialog.pretranslated) seen.emplace_back(m.message, (m.lParam >> 30) & 1);
  const std::vector<std::pair<UINT, bool>> expected = {
      {WM_KEYDOWN, false}, {WM_CHAR, false}, {WM_KEYDOWN, true}, {WM_CHAR, true},
      {WM_KEYDOWN, true},  {WM_CHAR, true},  {WM_KEYUP, true},
  };
  EXPECT_EQ(seen, expected);
  // One WM_CHAR per key-down, three in all, types "aaa".
  EXPECT_EQ(dialog.GetDlgItem(1001)->GetWindowText(), QStringLiteral("aaa"));
}

}  // namespace
