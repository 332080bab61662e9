#include "platform/ui/controls/font.h"

#include "platform/ui/dialogs/dialog_font.h"

BOOL CFont::CreatePointFont(int pointSizeTenths, const QString& faceName) {
  if (pointSizeTenths <= 0) return FALSE;
  // The face as the dialog font resolves it; the size stays in points, as a
  // point font's size is given.
  m_font = ui::ResolveFont(faceName, pointSizeTenths / 10.0);
  m_font.setPointSizeF(pointSizeTenths / 10.0);
  m_created = true;
  return TRUE;
}
