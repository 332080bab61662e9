/*
 * Maps the few supported system colour indices to colours of the application's current palette,
 * returned as COLORREF; other indices give 0.
 */
#include "platform/ui/win32/sys_colors.h"

#include <QApplication>
#include <QPalette>

namespace {

COLORREF FromColor(const QColor& c) {
  // Alpha is dropped; only the red, green and blue components are packed.
  return RGB(static_cast<BYTE>(c.red()), static_cast<BYTE>(c.green()), static_cast<BYTE>(c.blue()));
}

}  // namespace

COLORREF GetSysColor(int index) {
  const QPalette palette = QApplication::palette();
  switch (index) {
    case COLOR_WINDOW: return FromColor(palette.color(QPalette::Base));
    case COLOR_WINDOWTEXT: return FromColor(palette.color(QPalette::Text));
    case COLOR_BTNFACE: return FromColor(palette.color(QPalette::Button));
    case COLOR_BTNTEXT: return FromColor(palette.color(QPalette::ButtonText));
    default: return 0;
  }
}
