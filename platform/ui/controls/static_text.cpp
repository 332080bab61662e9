/*
 * Makes static controls as QLabel windows. A text static shows plain text, wrapped at words and
 * aligned by its style; an SS_ICON static shows the icon its text numbers. A text static can name
 * another control for screen readers. It keeps a guarded pointer to that control and renames it
 * each time SetText runs.
 */
#include "platform/ui/controls/static_text.h"

#include <QLabel>
#include <QPointer>

#include "platform/ui/controls/arrow_keys_internal.h"
#include "platform/ui/controls/control_windows_internal.h"
#include "platform/ui/docview/icons.h"
#include "platform/ui/window/accessibility.h"
#include "platform/ui/window/native_window_internal.h"

namespace ui {
namespace {

class StaticWindow final : public ArrowlessWnd<QLabel> {
 public:
  explicit StaticWindow(QWidget* parent) : ArrowlessWnd(parent) {}
  void SetText(const QString& text) override {
    setText(text);
    // The QPointer becomes null once the named control is destroyed, so the name is set only while
    // that control exists.
    if (m_named) m_named->setAccessibleName(NameFromLabel(text));
  }
  QString Text() const override { return text(); }

  void Name(QWidget* control) {
    m_named = control;
    // Reapplying the current text gives the control its name at once, not only at the next text
    // change.
    SetText(text());
  }

 private:
  QPointer<QWidget> m_named;
};

// An icon static: its text names the icon ("#128", or the number alone); it
// takes the icon's size whatever its rectangle says.
class IconStaticWindow final : public ArrowlessWnd<QLabel> {
 public:
  explicit IconStaticWindow(QWidget* parent) : ArrowlessWnd(parent) {}
  void SetText(const QString& text) override {
    m_name = text;
    // "#128" and "128" both give 128. Text that is not a number gives 0 through toUInt. A null
    // icon clears the label.
    const QString number = text.startsWith(QLatin1Char('#')) ? text.mid(1) : text;
    const QIcon icon = LoadIconResource(number.toUInt());
    if (icon.isNull())
      clear();
    else
      setPixmap(icon.pixmap(kIconSize, kIconSize));
  }
  QString Text() const override { return m_name; }
  void Place(const QRect& rect) override {
    // Only the rectangle's position is used; the window is always kIconSize square.
    setGeometry(rect.x(), rect.y(), kIconSize, kIconSize);
    GeometryChanged();
  }

 private:
  QString m_name;
};

Qt::Alignment AlignmentOf(DWORD style) {
  Qt::Alignment horizontal = Qt::AlignLeft;
  // The type is compared as a whole value under SS_TYPEMASK, so every type other than SS_CENTER
  // and SS_RIGHT aligns left.
  if ((style & SS_TYPEMASK) == SS_CENTER) horizontal = Qt::AlignHCenter;
  if ((style & SS_TYPEMASK) == SS_RIGHT) horizontal = Qt::AlignRight;
  return horizontal | ((style & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop);
}

}  // namespace

QWidget* NewStaticWindow(DWORD style, QWidget* parent) {
  if ((style & SS_TYPEMASK) == SS_ICON) return new IconStaticWindow(parent);
  auto* label = new StaticWindow(parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(AlignmentOf(style));
  label->setWordWrap(true);
  return label;
}

void NameControlByStatic(QWidget* staticWindow, QWidget* control) {
  // Only a text static can name a control. For an icon static or any other window the cast fails
  // and nothing happens.
  if (auto* label = dynamic_cast<StaticWindow*>(staticWindow)) label->Name(control);
}

}  // namespace ui

BOOL CStatic::Create(const QString& text, DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CreateWidget([style](QWidget* in) { return ui::NewStaticWindow(style, in); }, text, style, rect, parent, id);
}
