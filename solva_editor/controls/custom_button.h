// CCustomButton: the key button of the key pages and of the macro editor. It
// paints itself completely into an off-screen ARGB image at the screen's
// device pixel ratio (grey face, blue edge
// bands while marked, a caption of up to two lines, grey border) and tells its
// notify window with WM_KEYINFO when the mouse comes to rest on it, once per visit.
// Clicks reach the parent as BN_CLICKED, as for any push button.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

#include "platform/ui/controls/button.h"

class CCustomButton : public CButton {
 public:
  CCustomButton();

  // Caption := line1, and line2 on a second line when it is not empty; the
  // button is repainted at the next paint.
  void SetText(const QString& line1, const QString& line2);
  // Where the key sits, as the status bar says it on hover; empty for a
  // button that stands for no key.
  void SetPositionText(const QString& position);
  // The macro slot the button stands for, by the number shown beside it (1 to
  // 31); 0 for a key.
  void SetSlotNumber(int number);

  QString m_strLine1 = QStringLiteral("Line 1");
  QString m_strLine2 = QStringLiteral("Line 2");
  int m_nState = 0;                     // 1 = marked: draw the blue edge bands
  int m_nIndex = 0;                     // key index 16 * Y + X
  QString m_strCaption;                 // the text that is drawn
  int m_bTracking = 0;                  // nonzero while hover and leave tracking is armed
  HWND m_hNotifyWnd = nullptr;          // receiver of WM_KEYINFO; none in the macro editor
  std::uint32_t m_crText = 0xFF000000;  // caption colour, 0xAARRGGBB
  QString m_strPosition;                // the key's position text, for screen readers
  int m_nSlotNumber = 0;                // the macro slot's number, for screen readers; 0 for a key

  // The button's picture at the given logical size, as OnPaint puts it on the
  // screen: painted at the device pixel ratio given (the screen's, in OnPaint),
  // so it holds width x height times the ratio pixels.
  QImage RenderImage(int width, int height, qreal devicePixelRatio = 1.0) const;

 protected:
  void OnPaint();
  // The name a screen reader gets, the caption's lines read one after the
  // other: a key's caption, then its position (a blank key is named by its
  // position alone); a macro slot's number, then its caption ("Slot 3: 1000
  // ms", "Slot 4: empty").
  void UpdateAccessibleName();
  void OnMouseMove(UINT flags, CPoint point);
  void OnMouseHover(UINT flags, CPoint point);
  void OnMouseLeave();
};
