/*
 * Sets screen-reader names and label relations on a window's widget, and turns label text and
 * multi-line text into names a screen reader can use.
 */
#include "platform/ui/window/accessibility.h"

#include <QLabel>
#include <QWidget>

#include "platform/ui/window/wnd.h"

namespace ui {

void SetAccessibleName(CWnd& window, const QString& name) {
  if (QWidget* widget = window.GetWidget()) widget->setAccessibleName(name);
}

void SetLabelFor(CWnd& label, CWnd& control) {
  if (auto* text = qobject_cast<QLabel*>(label.GetWidget())) text->setBuddy(control.GetWidget());
}

QString NameFromLabel(const QString& text) {
  QString name;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // An "&" is dropped and the character after it is kept: "Save &As" gives "Save As", "A&&B"
    // gives "A&B", and an "&" at the very end stays.
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    name += text[i];
  }
  return name;
}

QString SpokenText(const QString& text) {
  QString spoken = text;
  spoken.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  spoken.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return spoken;
}

}  // namespace ui
