#include "platform/ui/dialogs/dialog_controls_internal.h"

#include <memory>

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/control_windows_internal.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/controls/tab_ctrl.h"
#include "platform/ui/dialogs/dialog_units.h"
#include "platform/ui/window/native_window_internal.h"

namespace {

// Made in its window from the start: a control made without a parent would be
// a top-level window of its own until placed, and pay for that.
QWidget* NewControlWindow(const ui::DialogItem& item, QWidget* parent) {
  switch (item.controlClass) {
    case ui::ControlClass::Button: return ui::NewButtonWindow(item.style, parent);
    case ui::ControlClass::Edit: return ui::NewEditWindow(item.style, parent);
    case ui::ControlClass::ComboBox: return ui::NewComboBoxWindow(item.style, parent);
    case ui::ControlClass::Static: return ui::NewStaticWindow(item.style, parent);
    case ui::ControlClass::ListBox: return ui::NewListBoxWindow(item.style, parent);
    case ui::ControlClass::TabControl: return ui::NewTabControlWindow(item.style, parent);
  }
  return nullptr;
}

std::unique_ptr<CWnd> NewWrapper(ui::ControlClass controlClass) {
  switch (controlClass) {
    case ui::ControlClass::Button: return std::make_unique<CButton>();
    case ui::ControlClass::Edit: return std::make_unique<CEdit>();
    case ui::ControlClass::ComboBox: return std::make_unique<CComboBox>();
    case ui::ControlClass::Static: return std::make_unique<CStatic>();
    case ui::ControlClass::ListBox: return std::make_unique<CListBox>();
    case ui::ControlClass::TabControl: return std::make_unique<CTabCtrl>();
  }
  return std::make_unique<CWnd>();
}

}  // namespace

namespace ui {

std::vector<QWidget*> CreateTemplateControls(NativeLink& window, const DialogTemplate& dialogTemplate) {
  std::vector<QWidget*> controls;
  for (const ui::DialogItem& item : dialogTemplate.items) {
    QWidget* control = NewControlWindow(item, window.Client());
    QWidget* previous = controls.empty() ? nullptr : controls.back();
    controls.push_back(control);
    if (!control) continue;
    ui::NativeLink* controlLink = ui::NativeLink::FromWidget(control);
    controlLink->SetControlId(static_cast<UINT>(item.id));
    controlLink->SetStyle(item.style | WS_CHILD | (item.hidden ? 0 : WS_VISIBLE));
    controlLink->Place([&] {
      const CRect r = ui::MapDialogRect(CRect(item.x, item.y, item.x + item.cx, item.y + item.cy));
      return QRect(r.left, r.top, r.Width(), r.Height());
    }());
    controlLink->SetText(item.text);
    if (item.controlClass == ui::ControlClass::ComboBox) ui::AddComboBoxItems(control, item.items);
    control->setEnabled(!(item.style & WS_DISABLED));
    control->setVisible(!item.hidden);
    controlLink->SetDefaultWrapper(NewWrapper(item.controlClass));
    // An edit field, a list, a drop-down list or a tab control has no text
    // of its own to be named by: a static placed right before it names it,
    // so a screen reader says what the field is for.
    if (previous &&
        (item.controlClass == ui::ControlClass::Edit || item.controlClass == ui::ControlClass::ListBox ||
         item.controlClass == ui::ControlClass::ComboBox || item.controlClass == ui::ControlClass::TabControl))
      ui::NameControlByStatic(previous, control);
  }
  return controls;
}

}  // namespace ui
