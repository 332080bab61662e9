// The dialog manager's keyboard handling: IsDialogMessage.
#include "platform/ui/dialogs/dialog_keys_internal.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "platform/ui/controls/arrow_keys_internal.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/dialogs/dialog_focus_internal.h"
#include "platform/ui/keys/key_routing_internal.h"
#include "platform/ui/window/native_window_internal.h"

namespace {

// The control of dialog that holds (or is) widget.
QWidget* ControlHolding(QWidget* dialog, QWidget* widget) {
  while (widget && widget->parentWidget() != dialog) widget = widget->parentWidget();
  return widget;
}

// The key of a character the dialog manager acts on (Tab, Enter, Esc); 0 for others.
UINT VkOfDialogChar(WPARAM c) {
  switch (c) {
    case 9: return VK_TAB;
    case 13: return VK_RETURN;
    case 27: return VK_ESCAPE;
    default: return 0;
  }
}

// The control of dialog that the arrow keys move the focus to from the control
// `current`: the next (or previous) one of its group that can take the focus,
// going round within the group. A group runs from a control with WS_GROUP (or
// the first control) to the control before the next one with WS_GROUP.
QWidget* NextGroupControl(QWidget* dialog, QWidget* current, bool forward) {
  std::vector<QWidget*> controls;
  for (QObject* child : dialog->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (w && !w->isWindow() && ui::NativeLink::FromWidget(w)) controls.push_back(w);
  }
  const auto at = std::find(controls.begin(), controls.end(), current);
  if (at == controls.end()) return nullptr;
  auto startsGroup = [](QWidget* w) { return (ui::NativeLink::FromWidget(w)->Style() & WS_GROUP) != 0; };
  auto first = at;
  while (first != controls.begin() && !startsGroup(*first)) --first;
  auto last = at + 1;
  while (last != controls.end() && !startsGroup(*last)) ++last;
  const std::vector<QWidget*> group(first, last);
  const auto here = static_cast<std::size_t>(at - first);
  const std::size_t size = group.size();
  for (std::size_t step = 1; step < size; ++step) {
    QWidget* w = group[(here + (forward ? step : size - step)) % size];
    if (!w->isHidden() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) return w;
  }
  return nullptr;
}

}  // namespace

namespace ui {

BOOL MoveFocusToNextTabStop(HWND window, QWidget* from, bool forward) {
  ui::NativeLink* link = ui::NativeLink::FromHandle(window);
  QWidget* dialog = link ? link->Client() : nullptr;
  if (!dialog) return FALSE;
  std::vector<QWidget*> stops;
  for (QObject* child : dialog->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (w && !w->isWindow() && ui::IsDialogTabStop(w)) stops.push_back(w);
  }
  if (stops.empty()) return FALSE;
  QWidget* current = ControlHolding(dialog, from);
  auto it = std::find(stops.begin(), stops.end(), current);
  QWidget* next = nullptr;
  if (it == stops.end())
    next = forward ? stops.front() : stops.back();
  else if (forward)
    next = (it + 1 == stops.end()) ? stops.front() : *(it + 1);
  else
    next = (it == stops.begin()) ? stops.back() : *(it - 1);
  // A list open in the control that loses the focus closes.
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  ui::FocusDialogControl(next, Qt::TabFocusReason);
  return TRUE;
}

BOOL PretranslateDialogKeys(CWnd& window, MSG* msg) {
  if (msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST) return FALSE;
  QWidget* dialog = window.GetWidget();
  CWnd* target = CWnd::FromHandle(msg->hwnd);
  QWidget* targetWidget = target ? target->GetWidget() : nullptr;
  ui::NativeLink* targetLink = ui::NativeLink::FromHandle(msg->hwnd);
  if (!targetWidget && targetLink) targetWidget = targetLink->Widget();
  if (!dialog || !targetWidget || !(targetWidget == dialog || dialog->isAncestorOf(targetWidget))) return FALSE;
  return HandleDialogKeys(window, msg);
}

BOOL HandleDialogKeys(CWnd& window, MSG* msg) {
  const Qt::KeyboardModifiers mods = ui::CurrentKeyModifiers();
  const bool plain = !(mods & (Qt::ControlModifier | Qt::AltModifier));
  ui::NativeLink* focus = ui::NativeLink::FromHandle(msg->hwnd);
  const bool controlWants =
      focus && (msg->message == WM_KEYDOWN || msg->message == WM_CHAR) &&
      focus->WantsDialogKey(msg->message == WM_CHAR ? VkOfDialogChar(msg->wParam) : static_cast<UINT>(msg->wParam));
  if (msg->message == WM_KEYDOWN && plain && !controlWants) {
    switch (msg->wParam) {
      case VK_TAB:
        MoveFocusToNextTabStop(window.m_hWnd, focus ? focus->Widget() : nullptr, !(mods & Qt::ShiftModifier));
        return TRUE;
      case VK_RETURN: {
        // A focused push button is pressed; otherwise the OK command goes out.
        int id = IDOK;
        CWnd* control = nullptr;
        if (focus && qobject_cast<QPushButton*>(focus->Widget())) {
          id = static_cast<int>(focus->ControlId());
          control = CWnd::FromHandle(focus->Handle());
        } else {
          control = window.GetDlgItem(IDOK);
        }
        if (control && !control->IsWindowEnabled()) return TRUE;
        ::SendMessage(window.m_hWnd, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                      HandleToLParam(control ? control->m_hWnd : nullptr));
        return TRUE;
      }
      case VK_LEFT:
      case VK_UP:
      case VK_RIGHT:
      case VK_DOWN: {
        // Between the controls of a group that leave the arrow keys to the
        // dialog; a list, an edit field or a tab control takes them itself.
        QWidget* dialog = ui::NativeLink::ClientOf(window.GetWidget());
        QWidget* current = focus ? ControlHolding(dialog, focus->Widget()) : nullptr;
        if (!current || ui::TakesArrowKeys(current)) break;
        const bool forward = msg->wParam == VK_RIGHT || msg->wParam == VK_DOWN;
        if (QWidget* next = NextGroupControl(dialog, current, forward)) next->setFocus(Qt::TabFocusReason);
        return TRUE;
      }
      case VK_ESCAPE: {
        CWnd* cancel = window.GetDlgItem(IDCANCEL);
        if (cancel && !cancel->IsWindowEnabled()) return TRUE;
        ::SendMessage(window.m_hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                      HandleToLParam(cancel ? cancel->m_hWnd : nullptr));
        return TRUE;
      }
      default: break;
    }
  }
  // The characters of those keys are taken too; everything else goes on to the
  // focused control.
  if (msg->message == WM_CHAR && VkOfDialogChar(msg->wParam) && !controlWants) return TRUE;
  ui::DispatchCurrentKeyMessage();
  return TRUE;
}

}  // namespace ui

BOOL CDialog::MoveFocusToNextTabStop(QWidget* from, bool forward) {
  return ui::MoveFocusToNextTabStop(m_hWnd, from, forward);
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  if (CWnd::PreTranslateMessage(msg)) return TRUE;
  return ui::PretranslateDialogKeys(*this, msg);
}

BOOL CDialog::IsDialogMessage(MSG* msg) { return ui::HandleDialogKeys(*this, msg); }
