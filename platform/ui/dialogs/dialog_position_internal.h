// Where the layer's top-level boxes and dialogs stand when they open: centred
// over their owner's window; without an owner, over the application's active
// window, or over the screen when no window of the application is active. A
// window so placed stays inside the screen's available area.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace ui {

// The top-left corner of a window of `size` centred over `over`, kept inside
// `area` (where it fits; else its top-left corner is area's).
QPoint CentredPosition(QSize size, const QRect& over, const QRect& area);

// The window a box or dialog is centred over: owner's window when there is an
// owner, else the application's active window; null for the screen.
QWidget* CentringWindow(QWidget* owner);

// Moves the top-level `window`, at its size now (with its frame, once known), over `over`'s window (its
// frame), or over the available area of the primary screen when over is null.
void CentreWindow(QWidget* window, QWidget* over);

}  // namespace ui
