/*
 * Builds static text controls as QLabel-backed windows. Their text is the label's text rather than
 * a window title, and their alignment comes from the SS_ style bits.
 */
#include "platform/ui/static_text.h"

#include <QLabel>

#include "platform/ui/native_window.h"

namespace ui {
namespace {

class StaticWindow final : public NativeWnd<QLabel> {
 public:
  void SetText(const QString& text) override { setText(text); }
  QString Text() const override { return text(); }
};

Qt::Alignment AlignmentOf(DWORD style) {
  Qt::Alignment horizontal = Qt::AlignLeft;
  // SS_CENTER and SS_RIGHT are values of the type field, not flags, so the field is masked and
  // compared; any other type aligns left.
  if ((style & SS_TYPEMASK) == SS_CENTER) horizontal = Qt::AlignHCenter;
  if ((style & SS_TYPEMASK) == SS_RIGHT) horizontal = Qt::AlignRight;
  // Text sits at the top unless SS_CENTERIMAGE centres it vertically.
  return horizontal | ((style & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop);
}

}  // namespace

QWidget* NewStaticWindow(DWORD style) {
  auto* label = new StaticWindow;
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(AlignmentOf(style));
  // Word wrap lets long text break across lines within the control's rectangle.
  label->setWordWrap(true);
  return label;
}

}  // namespace ui

BOOL CStatic::Create(const QString& text, DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CreateWidget(ui::NewStaticWindow(style), text, style, rect, parent, id);
}
