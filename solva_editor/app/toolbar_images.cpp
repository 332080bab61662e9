/*
 * Draws the toolbar's command pictures and the application icon with QPainter onto transparent
 * ARGB images. ToolbarImage sets up a 16 x 16 antialiased canvas and hands it to Draw. Draw picks
 * a picture by command id, built from a few shape helpers and a shared palette; ids without a case
 * come back fully transparent. The icon is drawn on a 64-unit grid scaled to the requested size,
 * then gathered into a QIcon at four sizes.
 */
#include "solva_editor/app/toolbar_images.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include "solva_editor/app/command_ids.h"

namespace {

// Colours shared by the pictures; kFolder also fills the centre key of the hot-track picture.
const QColor kInk(0x30, 0x30, 0x30);
const QColor kPaper(0xFF, 0xFF, 0xFF);
const QColor kFolder(0xE8, 0xB8, 0x3A);
const QColor kBlue(0x2F, 0x6F, 0xC8);
const QColor kGreen(0x2E, 0x9A, 0x4A);
const QColor kRed(0xC8, 0x32, 0x32);
const QColor kChip(0x4A, 0x4A, 0x55);

// Coordinates end in .5 so that one-pixel antialiased outlines lie on pixel centres and stay
// sharp.
void Page(QPainter& p) {
  const QPolygonF page(
      {QPointF(3.5, 1.5), QPointF(10.5, 1.5), QPointF(13.5, 4.5), QPointF(13.5, 14.5), QPointF(3.5, 14.5)});
  p.setPen(kInk);
  p.setBrush(kPaper);
  p.drawPolygon(page);
  // The polygon cuts straight from (10.5,1.5) to (13.5,4.5); this polyline adds the other two
  // sides of the folded corner.
  p.drawPolyline(QPolygonF({QPointF(10.5, 1.5), QPointF(10.5, 4.5), QPointF(13.5, 4.5)}));
}

void Folder(QPainter& p) {
  p.setPen(kInk);
  // darker(115) shades the tab behind the folder's front, which is drawn after it in the plain
  // colour.
  p.setBrush(kFolder.darker(115));
  p.drawRect(QRectF(1.5, 3.5, 5, 2));
  p.setBrush(kFolder);
  p.drawRect(QRectF(1.5, 5.5, 13, 8));
}

void Disk(QPainter& p) {
  p.setPen(kInk);
  p.setBrush(kBlue);
  p.drawRect(QRectF(1.5, 1.5, 13, 13));
  p.setBrush(kPaper);
  p.drawRect(QRectF(4.5, 1.5, 7, 5));
  // The label is filled without an outline, since fillRect ignores the pen.
  p.fillRect(QRectF(5, 9, 6, 5), kInk);
}

// A chip package with its pins.
void Chip(QPainter& p, const QRectF& body) {
  p.setPen(kInk);
  // Pins stand every 2 units from 1.5 inside the left edge, on both long sides; for a body at left
  // 2.5 with width 11 they fall at 4, 6, 8, 10 and 12, below the right edge 13.5.
  for (qreal x = body.left() + 1.5; x < body.right(); x += 2) {
    p.drawLine(QPointF(x, body.top() - 2), QPointF(x, body.top()));
    p.drawLine(QPointF(x, body.bottom()), QPointF(x, body.bottom() + 2));
  }
  p.setBrush(kChip);
  p.drawRect(body);
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color) {
  // Flat caps keep the shaft from reaching past `to` into the head.
  p.setPen(QPen(color, 2, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(from, to);
  const QPointF d = to - from;
  // side is d turned a quarter and cut to a quarter of its length: from (8,0.5) to (8,4.5) gives d
  // (0,4) and side (-1,0), so the head is (8,5.5), (9,4.5), (7,4.5).
  const QPointF side(-d.y() / 4, d.x() / 4);
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPolygon(QPolygonF({to + d / 4, to - side, to + side}));
}

void Draw(QPainter& p, UINT command) {
  switch (command) {
    case ID_NEW_PROJECT:
      Page(p);
      break;
    case ID_OPEN_PROJECT:
      Folder(p);
      break;
    case ID_SAVE_PROJECT:
      Disk(p);
      break;
    case ID_WRITE_DATA:
      // For writing, the chip sits low and the green arrow points down onto it; for reading, the
      // chip sits high and the blue arrow points down away from it.
      Chip(p, QRectF(2.5, 9.5, 11, 4));
      Arrow(p, QPointF(8, 0.5), QPointF(8, 4.5), kGreen);
      break;
    case ID_READ_DEVICE_DATA:
      Chip(p, QRectF(2.5, 2.5, 11, 4));
      Arrow(p, QPointF(8, 9), QPointF(8, 12), kBlue);
      break;
    case ID_ERASE_DEVICE:
      Chip(p, QRectF(2.5, 5.5, 11, 5));
      p.setPen(QPen(kRed, 2));
      // The red cross runs from corner to corner over the chip.
      p.drawLine(QPointF(3, 2), QPointF(13, 14));
      p.drawLine(QPointF(13, 2), QPointF(3, 14));
      break;
    case ID_DEVICE_INFO:
      p.setPen(kInk);
      p.setBrush(kBlue);
      p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
      // The stem and dot of the i are punched out in the paper colour.
      p.fillRect(QRectF(7, 7, 2, 5), kPaper);
      p.fillRect(QRectF(7, 4, 2, 2), kPaper);
      break;
    case ID_SET_MACROS:
      p.setPen(kInk);
      p.setBrush(kPaper);
      p.drawRect(QRectF(1.5, 1.5, 13, 13));
      // Three rows 4 units apart, at y 3.5, 7.5 and 11.5, each with a green marker and a dark bar.
      for (int row = 0; row < 3; ++row) {
        p.fillRect(QRectF(3, 3.5 + 4 * row, 2, 2), kGreen);
        p.fillRect(QRectF(6, 3.5 + 4 * row, 7, 2), kInk);
      }
      break;
    case ID_HOT_TRACK_KEYS:
      p.setPen(kInk);
      p.setBrush(QColor(0xDD, 0xDD, 0xDD));
      p.drawRoundedRect(QRectF(1.5, 3.5, 13, 10), 2, 2);
      p.setBrush(kFolder);
      p.drawRect(QRectF(5.5, 6.5, 5, 4));
      p.setPen(QPen(kRed, 1));
      // The red crosshair spans the whole 16-unit canvas over the key.
      p.drawLine(QPointF(8, 0), QPointF(8, 16));
      p.drawLine(QPointF(0, 8.5), QPointF(16, 8.5));
      break;
    default:
      break;
  }
}

}  // namespace

QImage ToolbarImage(UINT command) {
  QImage image(kToolbarImageSize, kToolbarImageSize, QImage::Format_ARGB32_Premultiplied);
  // Filling with transparent first leaves every undrawn pixel clear.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  Draw(painter, command);
  return image;
}

QImage ApplicationIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // One set of 64-unit coordinates serves every size: at 16 the body (2,10,60,44) covers 0.5 to
  // 15.5 across and 2.5 to 13.5 down.
  p.scale(size / 64.0, size / 64.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x3B, 0x4A, 0x5C));
  p.drawRoundedRect(QRectF(2, 10, 60, 44), 6, 6);
  p.setBrush(QColor(0xE8, 0xEC, 0xF0));
  // Seven light keys and a space bar; the gap at (34,28) is left for the orange key drawn next.
  for (const QRectF& key : {QRectF(8, 16, 10, 9), QRectF(21, 16, 10, 9), QRectF(34, 16, 10, 9), QRectF(47, 16, 9, 9),
                            QRectF(8, 28, 10, 9), QRectF(21, 28, 10, 9), QRectF(47, 28, 9, 9), QRectF(14, 40, 36, 8)})
    p.drawRoundedRect(key, 2, 2);
  p.setBrush(QColor(0xF2, 0xA5, 0x16));
  p.drawRoundedRect(QRectF(34, 28, 10, 9), 2, 2);
  return image;
}

QIcon ApplicationIcon() {
  QIcon icon;
  // Each pixmap is stored under its own size, so the icon can pick the closest one.
  for (int size : {16, 32, 48, 64}) icon.addPixmap(QPixmap::fromImage(ApplicationIconImage(size)));
  return icon;
}
