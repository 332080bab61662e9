#include "solva_editor/controls/custom_button.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>
#include <QtMath>

#include "platform/ui/controls/paint_dc.h"
#include "platform/ui/window/accessibility.h"
#include "platform/ui/window/mouse_tracking.h"
#include "solva_editor/controls/key_info_message.h"

namespace {

constexpr std::uint32_t kFaceColor = 0xFFE1E1E1;
constexpr std::uint32_t kBandColor = 0xFF42C2F5;
constexpr std::uint32_t kBandFadeColor = 0x00000000;
constexpr std::uint32_t kBorderColor = 0xFFADADAD;
constexpr int kBandWidth = 10;
constexpr int kBorderWidth = 2;
constexpr qreal kCaptionPointSize = 7.0;
constexpr int kDotsPerMeter96Dpi = 3780;  // the drawing surface's resolution: 96 dpi
constexpr DWORD kHoverTimeMs = 1;

QColor Argb(std::uint32_t argb) { return QColor::fromRgba(argb); }

// Fills band with a gradient laid out over a band-wide strip at the origin and
// repeated (tiled) beyond it: `from` at the strip's start, `to` at its end.
void FillBand(QPainter& painter, const QRect& band, bool vertical, std::uint32_t from, std::uint32_t to) {
  QLinearGradient gradient(0, 0, vertical ? 0 : kBandWidth, vertical ? kBandWidth : 0);
  gradient.setColorAt(0.0, Argb(from));
  gradient.setColorAt(1.0, Argb(to));
  gradient.setSpread(QGradient::RepeatSpread);
  painter.fillRect(band, gradient);
}

}  // namespace

CCustomButton::CCustomButton() {
  MapMessage(WM_PAINT, [this](WPARAM, LPARAM) {
    OnPaint();
    return LRESULT{0};
  });
  MapMessage(WM_MOUSEHOVER, [this](WPARAM w, LPARAM l) {
    OnMouseHover(static_cast<UINT>(w), CPoint(GET_X_LPARAM(l), GET_Y_LPARAM(l)));
    return LRESULT{0};
  });
  MapMessage(WM_MOUSEMOVE, [this](WPARAM w, LPARAM l) {
    OnMouseMove(static_cast<UINT>(w), CPoint(GET_X_LPARAM(l), GET_Y_LPARAM(l)));
    return LRESULT{0};
  });
  MapMessage(WM_MOUSELEAVE, [this](WPARAM, LPARAM) {
    OnMouseLeave();
    return LRESULT{0};
  });
}

void CCustomButton::SetText(const QString& line1, const QString& line2) {
  m_strLine1 = line1;
  m_strLine2 = line2;
  m_strCaption = line2.isEmpty() ? line1 : line1 + QLatin1Char('\n') + line2;
  SetWindowText(m_strCaption);
  UpdateAccessibleName();
  InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CCustomButton::SetPositionText(const QString& position) {
  m_strPosition = position;
  UpdateAccessibleName();
}

void CCustomButton::SetSlotNumber(int number) {
  m_nSlotNumber = number;
  UpdateAccessibleName();
}

void CCustomButton::UpdateAccessibleName() {
  // The caption as it is drawn, '&' and blanks included.
  const QString caption = ui::SpokenText(m_strCaption);
  QString name = caption;
  if (m_nSlotNumber > 0)
    name = QStringLiteral("Slot %1: %2")
               .arg(QString::number(m_nSlotNumber), caption.isEmpty() ? QStringLiteral("empty") : caption);
  else if (!m_strPosition.isEmpty())
    name = caption.isEmpty() ? m_strPosition : caption + QStringLiteral(", ") + m_strPosition;
  ui::SetAccessibleName(*this, name);
}

QImage CCustomButton::RenderImage(int w, int h, qreal devicePixelRatio) const {
  // Drawn in logical coordinates; the caption's glyphs are laid out at the
  // device's resolution rather than scaled up afterwards.
  QImage image(qCeil(w * devicePixelRatio), qCeil(h * devicePixelRatio), QImage::Format_ARGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  image.setDotsPerMeterX(kDotsPerMeter96Dpi);
  image.setDotsPerMeterY(kDotsPerMeter96Dpi);
  image.fill(Qt::transparent);
  QPainter g(&image);

  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(kCaptionPointSize);
  g.setFont(font);

  g.fillRect(QRect(0, 0, w, h), Argb(kFaceColor));

  if (m_nState == 1) {
    // In the corners the later band lies over the earlier one.
    FillBand(g, QRect(0, h - kBandWidth, w, kBandWidth), true, kBandFadeColor, kBandColor);   // bottom
    FillBand(g, QRect(0, 0, w, kBandWidth), true, kBandColor, kBandFadeColor);                // top
    FillBand(g, QRect(0, 0, kBandWidth, h), false, kBandColor, kBandFadeColor);               // left
    FillBand(g, QRect(w - kBandWidth, 0, kBandWidth, h), false, kBandFadeColor, kBandColor);  // right
  }

  // The caption's block is centred; its lines start at the same x.
  const QRectF bounds = g.boundingRect(QRectF(0, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, m_strCaption);
  const int x = (w - static_cast<int>(bounds.width())) / 2;
  const int y = (h - static_cast<int>(bounds.height())) / 2;
  g.setPen(Argb(m_crText));
  g.drawText(QRectF(x, y, bounds.width(), bounds.height()), Qt::AlignLeft | Qt::AlignTop, m_strCaption);

  // The border: the inner half of a kBorderWidth pen on the image's edges.
  // Filled as strips rather than stroked: Qt hands a stroked outline as tall
  // as a key to its worker threads, a round trip for every key painted.
  const int border = kBorderWidth / 2;
  const QColor borderColor = Argb(kBorderColor);
  g.fillRect(QRect(0, 0, w, border), borderColor);
  g.fillRect(QRect(0, h - border, w, border), borderColor);
  g.fillRect(QRect(0, 0, border, h), borderColor);
  g.fillRect(QRect(w - border, 0, border, h), borderColor);
  return image;
}

void CCustomButton::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  // Face, bands and caption reach the screen together, in one copy.
  const QWidget* widget = GetWidget();
  const qreal ratio = widget ? widget->devicePixelRatioF() : 1.0;
  const QImage image = RenderImage(client.Width(), client.Height(), ratio);
  if (dc.IsValid()) dc.Painter().drawImage(0, 0, image);
}

void CCustomButton::OnMouseMove(UINT, CPoint) {
  if (m_bTracking == 0) {
    TRACKMOUSEEVENT track;
    track.cbSize = sizeof(track);
    track.dwFlags = TME_HOVER | TME_LEAVE;
    track.hwndTrack = m_hWnd;
    track.dwHoverTime = kHoverTimeMs;
    m_bTracking = TrackMouseEvent(&track);
  }
  Default();
}

void CCustomButton::OnMouseHover(UINT, CPoint) {
  ::SendMessage(m_hNotifyWnd, WM_KEYINFO, KEYINFO_HOVER, static_cast<LPARAM>(m_nIndex));
  Default();
}

void CCustomButton::OnMouseLeave() {
  m_bTracking = 0;
  Default();
}
