#include "platform/ui/font.h"

// Sizes come in tenths of a point, so 120 makes a 12-point font.
BOOL CFont::CreatePointFont(int pointSizeTenths, const QString& faceName) {
  if (pointSizeTenths <= 0) return FALSE;
  m_font = QFont(faceName);
  m_font.setPointSizeF(pointSizeTenths / 10.0);
  m_created = true;
  return TRUE;
}
