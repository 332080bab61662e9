// A font object that windows can be given (WM_SETFONT).
#pragma once

#include <QFont>
#include <QString>

#include "platform/ui/win32/win_types.h"

class CFont {
 public:
  // Point size in tenths of a point, as the dialog fonts are given (80 = 8 pt);
  // a dialog face becomes the dialog font's family (dialog_font.h).
  BOOL CreatePointFont(int pointSizeTenths, const QString& faceName);
  bool IsCreated() const { return m_created; }
  const QFont& GetQFont() const { return m_font; }

 private:
  QFont m_font;
  bool m_created = false;
};
