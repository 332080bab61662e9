// Acting on the key dialogs as a person does: choosing list items, clicking
// buttons and pressing keys of a PC keyboard, sent as X11 delivers them (the
// native scan code is the input-event code plus 8).
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QString>
#include <vector>

#include "platform/ui/window/wnd.h"
#include "tests/platform/ui/ui_test_support.h"

namespace edtest {

// Controls of the key dialogs.
inline constexpr int kOk = 1018;
inline constexpr int kCancel = 1003;
inline constexpr int kKeyList = 1015;

// The text the list shows; empty when it has no selection.
inline QString ShownItem(const CWnd& dialog, int id) {
  auto* combo = qobject_cast<QComboBox*>(dialog.GetDlgItem(id)->GetWidget());
  return combo && combo->currentIndex() >= 0 ? combo->itemText(combo->currentIndex()) : QString();
}

inline int ShownIndex(const CWnd& dialog, int id) {
  auto* combo = qobject_cast<QComboBox*>(dialog.GetDlgItem(id)->GetWidget());
  return combo ? combo->currentIndex() : -2;
}

// Picks item `index` of a drop-down list, as a choice from its open list does.
inline void Choose(const CWnd& dialog, int id, int index) {
  auto* combo = qobject_cast<QComboBox*>(dialog.GetDlgItem(id)->GetWidget());
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

inline void Click(const CWnd& dialog, int id) {
  qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id)->GetWidget())->click();
}

inline bool IsTicked(const CWnd& dialog, int id) {
  return qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id)->GetWidget())->isChecked();
}

// A key of a PC keyboard and the vocabulary row its scan code names.
struct PcKey {
  int qtKey;
  unsigned evdev;
  const char* text;
  const char* rowName;
  Qt::KeyboardModifiers mods = Qt::NoModifier;
};

inline const PcKey kSpace{Qt::Key_Space, 57, " ", "Keyboard SPACE"};
inline const PcKey kTab{Qt::Key_Tab, 15, "\t", "Keyboard Tab"};
inline const PcKey kEnter{Qt::Key_Return, 28, "\r", "Keyboard Return"};
inline const PcKey kEscape{Qt::Key_Escape, 1, "\x1b", "Keyboard ESCAPE"};
inline const PcKey kDown{Qt::Key_Down, 108, "", "Keyboard DownArrow"};
inline const PcKey kUp{Qt::Key_Up, 103, "", "Keyboard UpArrow"};
inline const PcKey kLeft{Qt::Key_Left, 105, "", "Keyboard LeftArrow"};
inline const PcKey kRight{Qt::Key_Right, 106, "", "Keyboard RightArrow"};
inline const PcKey kArrowKeys[] = {kUp, kDown, kLeft, kRight};
inline const PcKey kA{Qt::Key_A, 30, "a", "Keyboard a and A"};
inline const PcKey kB{Qt::Key_B, 48, "b", "Keyboard b and B"};
inline const PcKey kLeftCtrl{Qt::Key_Control, 29, "", "Keyboard LeftControl"};
inline const PcKey kRightAlt{Qt::Key_Alt, 100, "", "Keyboard RightAlt (Option)"};
inline const PcKey kF13{Qt::Key_F13, 183, "", "None"};

// Ordinary and extended keys, with the rows their scan codes name.
inline std::vector<PcKey> CaptureKeys() {
  return {
      {Qt::Key_Shift, 42, "", "Keyboard LeftShift"},
      kA,
      {Qt::Key_1, 2, "1", "Keyboard 1 and !"},
      kLeftCtrl,
      {Qt::Key_Control, 97, "", "Keyboard RightControl"},
      kEnter,
      {Qt::Key_Enter, 96, "\r", "Keypad ENTER", Qt::KeypadModifier},
      {Qt::Key_Pause, 119, "", "Keyboard Pause (Mac: F15)"},
      {Qt::Key_NumLock, 69, "", "Keypad NumLock and Clear"},
      {Qt::Key_Insert, 110, "", "Keyboard Insert (Mac: Help)"},
      {Qt::Key_Meta, 125, "", "Keyboard LeftGUI (Windows/Command)"},
      kRightAlt,  // a system key: WM_SYSKEYUP
      {Qt::Key_Backslash, 43, "\\", "Keyboard \\ and | - German: # and \\"},
      kF13,  // no row has its scan code
  };
}

inline void PressPcKey(QWidget* target, const PcKey& key, bool autoRepeat = false) {
  uitest::SendKey(target, QEvent::KeyPress, key.qtKey, key.evdev, key.mods, QString::fromUtf8(key.text), autoRepeat);
}
inline void ReleasePcKey(QWidget* target, const PcKey& key, bool autoRepeat = false) {
  uitest::SendKey(target, QEvent::KeyRelease, key.qtKey, key.evdev, key.mods, QString::fromUtf8(key.text), autoRepeat);
}
inline void TapPcKey(QWidget* target, const PcKey& key) {
  PressPcKey(target, key);
  ReleasePcKey(target, key);
}

}  // namespace edtest
