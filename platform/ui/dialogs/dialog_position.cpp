/*
 * Places a top-level window centred over another window, or over the screen, and keeps it inside
 * the screen's available area. CentreWindow picks the target window and screen and passes their
 * rectangles to CentredPosition, which does the arithmetic.
 */
#include "platform/ui/dialogs/dialog_position_internal.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace ui {

QPoint CentredPosition(QSize size, const QRect& over, const QRect& area) {
  QPoint corner(over.x() + (over.width() - size.width()) / 2, over.y() + (over.height() - size.height()) / 2);
  if (area.isValid()) {
    // right() is left + width - 1, hence the + 1: in an area 0..1919 a 400-pixel window may start
    // at most at 1520. When the window is wider than the area, min gives less than left and max
    // puts it at left.
    corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - size.width())));
    corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - size.height())));
  }
  return corner;
}

QWidget* CentringWindow(QWidget* owner) { return owner ? owner->window() : QApplication::activeWindow(); }

void CentreWindow(QWidget* window, QWidget* over) {
  if (!window) return;
  QWidget* target = over ? over->window() : nullptr;
  // A missing window, or one with no screen yet, falls back to the primary screen; with no screen
  // at all the area is invalid and nothing is clamped.
  const QScreen* screen = target && target->screen() ? target->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect();
  // Without a target window the window is centred over the available area itself.
  const QRect centre = target ? target->frameGeometry() : area;
  // With its frame where the window system has told it already.
  window->move(CentredPosition(window->frameGeometry().size(), centre, area));
}

}  // namespace ui
