/*
 * Maps template fonts onto pixel-sized Qt fonts and checks whether control texts fit their
 * controls. ResolveFont replaces dialog faces with kDialogFontFamily, sized at a fixed 96 dpi and
 * narrowed by DialogStretch. TextFitsControl converts an item's rectangle from dialog units to
 * pixels; TextRoom removes the style's frame or indicator, and TextSize measures the text under
 * the class's wrapping rules. TemplateTextsFit checks every item and can describe each misfit.
 */
#include "platform/ui/dialogs/dialog_font.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

#include "platform/ui/controls/button.h"
#include "platform/ui/dialogs/dialog_units.h"

namespace ui {
namespace {

// Sizes use this fixed resolution whatever the screen's real one is, so template layouts keep
// their pixel sizes.
constexpr int kScreenDpi = 96;
// Room a push button keeps between its frame and its text on either side: the
// 3-D edge and the gap of the focus rectangle.
constexpr int kButtonTextMargin = 3;

bool IsDialogFace(const QString& face) {
  static const QStringList faces{QStringLiteral("MS Shell Dlg"),  QStringLiteral("MS Shell Dlg 2"),
                                 QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                                 QStringLiteral("Tahoma"),        QStringLiteral("Arial")};
  // The match ignores case, so "tahoma" counts as a dialog face too.
  return faces.contains(face, Qt::CaseInsensitive);
}

// The horizontal stretch (per cent) that gives the dialog family, at the pixel
// size of 8 points, an average width of the 52 letters equal to the base unit.
int DialogStretch() {
  // Computed once, on the first call, and reused afterwards.
  static const int stretch = [] {
    QFont font(QString::fromLatin1(kDialogFontFamily));
    font.setPixelSize(PointsToPixels(8));
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const qreal average = QFontMetricsF(font).horizontalAdvance(letters) / letters.size();
    // An average of zero or less (no usable metrics) leaves the font unnarrowed and avoids a
    // division by zero.
    if (average <= 0) return 100;
    // For instance, with a base unit of 6 and a measured average of 6.6, the stretch is
    // lround(90.9) = 91. The clamp keeps it between 50 and 100, so the font is never widened.
    return std::clamp(static_cast<int>(std::lround(100.0 * kDialogBaseUnitX / average)), 50, 100);
  }();
  return stretch;
}

bool IsCheckBox(DWORD style) {
  const DWORD type = style & BS_TYPEMASK;
  // Only these two types count as check boxes; other button types, radio buttons included, are
  // measured as push buttons.
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX;
}

// The rectangle the control leaves for its text, in the control's coordinates.
QRect TextRoom(const DialogItem& item, const QRect& rect) {
  QStyle* style = QApplication::style();
  // Classes other than buttons get their whole rectangle as room for the text.
  if (item.controlClass != ControlClass::Button) return rect;
  QStyleOptionButton option;
  option.rect = rect;
  option.text = item.text;
  if (IsCheckBox(item.style)) return style->subElementRect(QStyle::SE_CheckBoxContents, &option, nullptr);
  const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, nullptr);
  // For example, a 75 x 23 button inset by 3 on each side leaves at most 69 x 17, further clipped
  // to the style's contents rectangle.
  return contents.intersected(
      rect.adjusted(kButtonTextMargin, kButtonTextMargin, -kButtonTextMargin, -kButtonTextMargin));
}

QSizeF TextSize(const DialogItem& item, const QFont& font, const QRect& room) {
  const QFontMetricsF metrics(font);
  // Statics always wrap at words, push buttons wrap only with BS_MULTILINE, and check boxes never
  // wrap.
  const bool wraps =
      item.controlClass == ControlClass::Static ||
      (item.controlClass == ControlClass::Button && !IsCheckBox(item.style) && (item.style & BS_MULTILINE));
  int flags = wraps ? Qt::TextWordWrap : Qt::TextSingleLine;
  if (item.controlClass == ControlClass::Button) flags |= Qt::TextShowMnemonic;  // "&" marks a mnemonic there
  // The huge height leaves the wrapped text unbounded downwards, so the measured height is the
  // text's full height at the room's width.
  return metrics.boundingRect(QRectF(0, 0, room.width(), 1e6), flags, item.text).size();
}

}  // namespace

// For example, 8 points give lround(8 × 96 / 72) = lround(10.67) = 11 pixels.
int PointsToPixels(qreal points) { return static_cast<int>(std::lround(points * kScreenDpi / 72.0)); }

QFont ResolveFont(const QString& faceName, qreal points) {
  const bool dialogFace = IsDialogFace(faceName);
  QFont font(dialogFace ? QString::fromLatin1(kDialogFontFamily) : faceName);
  // At least 1 pixel, so a zero or tiny point size still yields a valid pixel size.
  font.setPixelSize(std::max(1, PointsToPixels(points)));
  // Only dialog faces are narrowed; other faces keep their natural width.
  if (dialogFace) font.setStretch(DialogStretch());
  return font;
}

bool TextFitsControl(const DialogItem& item, const QFont& font) {
  const CRect r = MapDialogRect(CRect(item.x, item.y, item.x + item.cx, item.y + item.cy));
  return TextFitsSize(item, QSize(r.Width(), r.Height()), font);
}

bool TextFitsSize(const DialogItem& item, const QSize& pixels, const QFont& font) {
  if (item.text.isEmpty()) return true;
  // Texts of other classes are not checked and count as fitting.
  if (item.controlClass != ControlClass::Button && item.controlClass != ControlClass::Static) return true;
  if (item.controlClass == ControlClass::Static && (item.style & SS_TYPEMASK) > SS_RIGHT) return true;  // pictures
  const QRect room = TextRoom(item, QRect(QPoint(0, 0), pixels));
  const QSizeF size = TextSize(item, font, room);
  // The text fits only when both its width and its height are within the room.
  return size.width() <= room.width() && size.height() <= room.height();
}

bool TemplateTextsFit(const DialogTemplate& t, std::vector<QString>* misfits) {
  const QFont font = ResolveFont(t.fontName, t.pointSize);
  // The loop goes on after a misfit, so every misfit is counted and described.
  bool all = true;
  for (const DialogItem& item : t.items) {
    if (TextFitsControl(item, font)) continue;
    all = false;
    if (!misfits) continue;
    // Room and size are measured again only to describe the misfit, in the same pixel terms the
    // check used.
    const CRect r = MapDialogRect(CRect(item.x, item.y, item.x + item.cx, item.y + item.cy));
    const QRect room = TextRoom(item, QRect(0, 0, r.Width(), r.Height()));
    const QSizeF size = TextSize(item, font, room);
    misfits->push_back(QStringLiteral("%1 \"%2\": %3 x %4 in %5 x %6")
                           .arg(item.id)
                           .arg(item.text)
                           .arg(std::ceil(size.width()))
                           .arg(std::ceil(size.height()))
                           .arg(room.width())
                           .arg(room.height()));
  }
  return all;
}

}  // namespace ui
