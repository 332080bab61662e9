/*
 * Builds Qt widgets for push buttons and automatic check boxes from the button type bits of a
 * window style. Each click reaches the parent as BN_CLICKED, and BM_ messages are answered in
 * ClassProc. The CButton methods act on the widget directly or send it these messages.
 */
#include "platform/ui/controls/button.h"

#include <QCheckBox>
#include <QPushButton>

#include "platform/ui/controls/arrow_keys_internal.h"
#include "platform/ui/controls/control_windows_internal.h"
#include "platform/ui/window/native_window_internal.h"

namespace ui {
namespace {

bool IsCheckBox(DWORD style) {
  const DWORD type = style & BS_TYPEMASK;
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX;
}

class PushButtonWindow final : public ArrowlessWnd<QPushButton> {
 public:
  explicit PushButtonWindow(QWidget* parent) : ArrowlessWnd(parent) {
    // Without this, Qt would make a focused button the default one; here only the BS_DEFPUSHBUTTON
    // type does.
    setAutoDefault(false);
    QObject::connect(this, &QPushButton::clicked, this, [this] { NotifyParent(*this, BN_CLICKED); });
  }
  LRESULT ClassProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == BM_SETSTYLE) {
      // Only the type bits change. A WS_TABSTOP push button sent BS_DEFPUSHBUTTON keeps WS_TABSTOP
      // and gets the new type.
      SetStyle((Style() & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK));
      setDefault((wParam & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
      // A nonzero lParam is the redraw flag.
      if (lParam) update();
      return 0;
    }
    return NativeLink::ClassProc(message, wParam, lParam);
  }
  void SetText(const QString& text) override { setText(text); }
  QString Text() const override { return text(); }
};

class CheckBoxWindow final : public ArrowlessWnd<QCheckBox> {
 public:
  explicit CheckBoxWindow(QWidget* parent) : ArrowlessWnd(parent) {
    QObject::connect(this, &QCheckBox::clicked, this, [this] { NotifyParent(*this, BN_CLICKED); });
  }
  LRESULT ClassProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == BM_GETCHECK) return isChecked() ? BST_CHECKED : BST_UNCHECKED;
    if (message == BM_SETCHECK) {
      // Any value other than BST_CHECKED, BST_INDETERMINATE included, unchecks the box.
      setChecked(wParam == static_cast<WPARAM>(BST_CHECKED));
      return 0;
    }
    return NativeLink::ClassProc(message, wParam, lParam);
  }
  void SetText(const QString& text) override { setText(text); }
  QString Text() const override { return text(); }
};

}  // namespace

QWidget* NewButtonWindow(DWORD style, QWidget* parent) {
  if (IsCheckBox(style)) {
    // A plain BS_CHECKBOX style gets no widget at all: null.
    if ((style & BS_TYPEMASK) != BS_AUTOCHECKBOX) return nullptr;  // only automatic check boxes
    return new CheckBoxWindow(parent);
  }
  // Every type that is not a check box becomes a push button.
  auto* button = new PushButtonWindow(parent);
  button->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
  return button;
}

}  // namespace ui

BOOL CButton::Create(const QString& text, DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CreateWidget([style](QWidget* in) { return ui::NewButtonWindow(style, in); }, text, style, rect, parent, id);
}

int CButton::GetCheck() const {
  auto* box = qobject_cast<QCheckBox*>(GetWidget());
  // A push button, or a window with no widget, reads as unchecked.
  return box && box->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int check) {
  // Does nothing for a push button.
  if (auto* box = qobject_cast<QCheckBox*>(GetWidget())) box->setChecked(check == BST_CHECKED);
}

// Going through the message lets PushButtonWindow::ClassProc update both the style and the default
// look. A check box passes the message on to NativeLink.
void CButton::SetButtonStyle(UINT style, BOOL redraw) { ::SendMessage(m_hWnd, BM_SETSTYLE, style, redraw); }

UINT CButton::GetButtonStyle() const {
  ui::NativeLink* link = ui::NativeLink::FromHandle(m_hWnd);
  // Returns 0 when the handle has no link.
  return link ? (link->Style() & BS_TYPEMASK) : 0;
}
