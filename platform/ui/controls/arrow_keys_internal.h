// The arrow keys and the controls that ignore them. A push button, a check box
// and a static do nothing with an arrow key sent to them: moving the focus
// between such controls is the dialog manager's part, which acts only on keys
// that pass through it. Lists, edit fields and tab controls take the arrow keys
// as their own.
#pragma once

#include <QKeyEvent>
#include <QWidget>

#include "platform/ui/win32/win_types.h"
#include "platform/ui/window/native_window_internal.h"

namespace ui {

inline bool IsArrowKey(int qtKey) {
  return qtKey == Qt::Key_Left || qtKey == Qt::Key_Up || qtKey == Qt::Key_Right || qtKey == Qt::Key_Down;
}

// Marks a window class whose control ignores the arrow keys.
class IgnoresArrowKeys {
 public:
  virtual ~IgnoresArrowKeys() = default;
};

// A window class of the layer whose Qt widget loses its own handling of the
// arrow keys (a Qt button moves the focus with them).
template <class Base>
class ArrowlessWnd : public NativeWnd<Base>, public IgnoresArrowKeys {
 public:
  using NativeWnd<Base>::NativeWnd;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (IsArrowKey(event->key())) {
      event->ignore();
      return;
    }
    Base::keyPressEvent(event);
  }
};

// True unless the widget is a control that ignores the arrow keys.
inline bool TakesArrowKeys(const QWidget* widget) { return !dynamic_cast<const IgnoresArrowKeys*>(widget); }

}  // namespace ui
