/*
 * Builds a form view's window and controls from its dialog template and keeps them laid out and
 * scrolled. Create makes the base view window as a FormWindow and adds scroll bars. It then makes
 * a FormScroll sized to the template, then the template's controls, and captures the dynamic
 * layout from them. Each resize then asks FormScroll for the scrolled position and re-places the
 * controls from it. WM_HSCROLL and WM_VSCROLL are routed to the same FormScroll, and dialog keys
 * are handled after the base view's own pretranslation.
 */
#include "platform/ui/docview/form_view.h"

#include <QFocusEvent>
#include <QResizeEvent>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "platform/ui/dialogs/dialog_controls_internal.h"
#include "platform/ui/dialogs/dialog_focus_internal.h"
#include "platform/ui/dialogs/dialog_font.h"
#include "platform/ui/dialogs/dialog_keys_internal.h"
#include "platform/ui/dialogs/dialog_units.h"
#include "platform/ui/dialogs/dynamic_layout_internal.h"
#include "platform/ui/docview/form_view_scroll_internal.h"
#include "platform/ui/docview/frame_wnd.h"
#include "platform/ui/window/native_window_internal.h"

namespace {

// The form's window: whenever its size changes it shows or hides its scroll
// bars and places its controls by the dynamic layout at the scrolled position;
// it passes the keyboard focus on to a control.
class FormWindow final : public ui::NativeWnd<QWidget> {
 public:
  using NativeWnd<QWidget>::NativeWnd;
  ui::DynamicLayout layout;
  std::unique_ptr<ui::FormScroll> scroll;

  // Until Create installs the FormScroll, the controls are placed with no scroll offset.
  void Relayout() { layout.Adjust(scroll ? scroll->Update() : QPoint()); }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    NativeWnd<QWidget>::resizeEvent(event);
    Relayout();
  }
  void focusInEvent(QFocusEvent* event) override {
    NativeWnd<QWidget>::focusInEvent(event);
    m_focus.PassOn();
  }

 private:
  ui::DialogFocus m_focus{this};
};

}  // namespace

CFormView::CFormView(const ui::DialogTemplate& form) : m_template(form) {
  // Each handler looks up the window and its FormScroll when the message arrives, because both
  // exist only after Create. A message that comes earlier is consumed and returns 0.
  const auto onScroll = [this](int bar) {
    return [this, bar](WPARAM wParam, LPARAM) {
      if (auto* window = dynamic_cast<FormWindow*>(GetWidget()); window && window->scroll)
        window->scroll->OnScroll(bar, LOWORD(wParam), HIWORD(wParam));
      return LRESULT{0};
    };
  };
  MapMessage(WM_HSCROLL, onScroll(SB_HORZ));
  MapMessage(WM_VSCROLL, onScroll(SB_VERT));
}

CSize CFormView::GetTotalSize() const {
  return CSize(ui::DialogUnitsToPixelsX(m_template.cx), ui::DialogUnitsToPixelsY(m_template.cy));
}

QWidget* CFormView::NewViewWindow(QWidget* parent) { return new FormWindow(parent); }

BOOL CFormView::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id, CCreateContext* context) {
  if (!CView::Create(style, rect, parent, id, context)) return FALSE;
  auto* window = dynamic_cast<FormWindow*>(GetWidget());
  ui::NativeLink* link = ui::NativeLink::FromHandle(m_hWnd);
  if (!window || !link) return FALSE;
  window->setFont(ui::ResolveFont(m_template.fontName, m_template.pointSize));
  // The bars come before the controls, which live in the client inside them.
  link->AddScrollBars(WS_HSCROLL | WS_VSCROLL);
  window->scroll = std::make_unique<ui::FormScroll>(*link, QSize(GetTotalSize().cx, GetTotalSize().cy));
  const std::vector<QWidget*> controls = ui::CreateTemplateControls(*link, m_template);
  // The layout is captured from the client widget, so control positions are relative to the area
  // inside the bars.
  window->layout.Capture(link->Client(), m_template, controls);
  window->Relayout();
  return TRUE;
}

void CFormView::OnInitialUpdate() {
  // The controls are filled from the data before the base handling runs.
  UpdateData(FALSE);
  CView::OnInitialUpdate();
}

BOOL CFormView::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  // The result is TRUE whatever DoDataExchange did; no failure is read from it here.
  DoDataExchange(&dx);
  return TRUE;
}

void CFormView::DoDataExchange(CDataExchange*) {}

void CFormView::ResizeParentToFit(BOOL shrinkOnly) {
  CFrameWnd* frame = GetParentFrame();
  QWidget* view = GetWidget();
  QWidget* frameWidget = frame ? frame->GetWidget() : nullptr;
  if (!frame || !view || !frameWidget) return;
  // This first RecalcLayout makes the view's size current before it is compared with the form.
  frame->RecalcLayout();
  const CSize form = GetTotalSize();
  // For example, a 400 by 300 form in a 500 by 250 view gives dx -100 and dy 50. With shrinkOnly
  // these become -100 and 0, so the frame narrows by 100 and keeps its height.
  int dx = form.cx - view->width();
  int dy = form.cy - view->height();
  if (shrinkOnly) {
    dx = std::min(dx, 0);
    dy = std::min(dy, 0);
  }
  if (dx == 0 && dy == 0) return;
  // The size only: a frame not shown yet keeps the place the window system
  // gives a new window, one shown stays where it is.
  frame->SetWindowPos(nullptr, 0, 0, frameWidget->width() + dx, frameWidget->height() + dy,
                      SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  frame->RecalcLayout();
}

BOOL CFormView::PreTranslateMessage(MSG* msg) {
  if (CView::PreTranslateMessage(msg)) return TRUE;
  return ui::PretranslateDialogKeys(*this, msg);
}

BOOL CFormView::IsDialogMessage(MSG* msg) { return ui::HandleDialogKeys(*this, msg); }
