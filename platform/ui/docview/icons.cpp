/*
 * Finds icons by resource id. An icon the program registered under an id comes first. The five
 * standard ids otherwise fall back to the standard pictures of the current application style.
 */
#include "platform/ui/docview/icons.h"

#include <QApplication>
#include <QHash>
#include <QStyle>

namespace ui {
namespace {

// A function-local static, so the table exists on first use, whatever order the start-up code runs
// in.
QHash<UINT, QIcon>& Registered() {
  static QHash<UINT, QIcon> icons;
  return icons;
}

}  // namespace

// insert replaces any icon already registered under the same id.
void RegisterIcon(UINT id, const QIcon& icon) { Registered().insert(id, icon); }

QIcon LoadIconResource(UINT id) {
  if (const auto it = Registered().constFind(id); it != Registered().constEnd()) return *it;
  QStyle* style = QApplication::style();
  switch (id) {
    case IDI_APPLICATION:
      return QApplication::windowIcon().isNull() ? style->standardIcon(QStyle::SP_DesktopIcon)
                                                 : QApplication::windowIcon();
    case IDI_ERROR: return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case IDI_QUESTION: return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    case IDI_WARNING: return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case IDI_INFORMATION: return style->standardIcon(QStyle::SP_MessageBoxInformation);
    // Any other unregistered id gives a null icon, which callers can test with isNull().
    default: return QIcon();
  }
}

}  // namespace ui
