// A style of the layer's own (a proxy of the application's style that changes
// one thing for one kind of widget), made once on first use and shared by all
// such widgets; it goes with the application.
#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QStyle>

namespace ui {

template <class Style>
QStyle* SharedStyle() {
  static QPointer<QStyle> style;
  if (!style) {
    style = new Style;
    style->setParent(qApp);
  }
  return style;
}

}  // namespace ui
