/*
 * Keeps menu resources in one process-wide table by id and turns one into a Qt menu bar for a
 * frame. BuildMenuBar walks the popups recursively, adding separators, submenus and the frame's
 * shared command actions. It wires each top-level menu to the frame: command states are refreshed
 * before the menu opens, a hovered item's prompt is shown, and the idle message comes back when
 * the menu closes. ToggleKeyboardMode imitates a lone Alt by feeding key events to the menu bar's
 * own event filter.
 */
#include "platform/ui/docview/menu_resource.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <functional>
#include <map>

#include "platform/ui/controls/shared_style_internal.h"
#include "platform/ui/docview/command_actions_internal.h"
#include "platform/ui/docview/frame_wnd.h"
#include "platform/ui/docview/menu_bar_internal.h"

namespace ui {
namespace {
// Pointers that FindMenu hands out stay valid when other menus are added, since std::map never
// moves its elements.
std::map<UINT, MenuResource>& Menus() {
  static std::map<UINT, MenuResource> menus;
  return menus;
}

// The application's style, except that the menu bar's marked item shows its
// mark in keyboard mode (some styles mark an item only while its menu is open).
class MenuBarStyle final : public QProxyStyle {
 public:
  // Builds the proxied style from the application style's name, so everything but the marked item
  // draws as the rest of the application does.
  MenuBarStyle() : QProxyStyle(QApplication::style()->name()) {}
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // This applies only to a selected menu-bar item while the bar itself has focus, which is
    // keyboard mode. State_Sunken is added so that styles which mark only an open item draw the
    // mark too.
    if (element == CE_MenuBarItem && item && (item->state & State_Selected) && widget && widget->hasFocus()) {
      QStyleOptionMenuItem marked(*item);
      marked.state |= State_Sunken;
      QProxyStyle::drawControl(element, &marked, painter, widget);
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

}  // namespace

// BuildMenuBar treats an entry as a popup only when its item list is non-empty. A popup made with
// no items and a text is therefore added as a command item of id 0.
MenuItem Popup(const QString& text, std::vector<MenuItem> items) { return MenuItem{0, text, std::move(items)}; }
MenuItem Item(UINT id, const QString& text) { return MenuItem{id, text, {}}; }
MenuItem Separator() { return MenuItem{}; }

// operator[] and then assignment, so a second registration under the same id overwrites the first
// in place.
void RegisterMenu(UINT id, MenuResource menu) { Menus()[id] = std::move(menu); }

const MenuResource* FindMenu(UINT id) {
  const auto it = Menus().find(id);
  return it == Menus().end() ? nullptr : &it->second;
}

QMenuBar* BuildMenuBar(const MenuResource& menu, CFrameWnd& frame, CommandActions& actions) {
  InstallMenuItemAccessible();
  // The frame's widget is the parent and owns the bar. setNativeMenuBar(false) keeps the bar
  // inside the window instead of a platform-wide menu bar.
  auto* menuBar = new QMenuBar(frame.GetWidget());
  menuBar->setNativeMenuBar(false);
  menuBar->setStyle(SharedStyle<MenuBarStyle>());
  // Held in a std::function so the lambda can call itself for nested popups.
  std::function<void(QMenu*, const std::vector<MenuItem>&)> fill = [&](QMenu* target,
                                                                       const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
      if (item.IsSeparator()) {
        target->addSeparator();
      } else if (item.IsPopup()) {
        fill(target->addMenu(item.text), item.items);
      } else {
        // The same id gives the same action in every menu and toolbar. Each item that uses the id
        // sets the action's text, so the last one added wins.
        QAction* action = actions.Action(item.id);
        action->setText(item.text);
        target->addAction(action);
      }
    }
  };
  // The frame is reached through its handle: the menus may outlive its object.
  const HWND self = frame.m_hWnd;
  // Yields null once the handle no longer maps to a CFrameWnd, which every handler below checks.
  const auto frameOf = [self] { return dynamic_cast<CFrameWnd*>(CWnd::FromHandle(self)); };
  for (const MenuItem& popup : menu.popups) {
    QMenu* target = menuBar->addMenu(popup.text);
    fill(target, popup.items);
    QObject::connect(target, &QMenu::aboutToShow, target, [frameOf] {
      if (CFrameWnd* live = frameOf()) live->OnIdleUpdateCmdUI();
    });
    // The hovered action is matched against every known command action. Submenu entries and
    // separators match none, so they leave the message pane unchanged.
    QObject::connect(target, &QMenu::hovered, target, [frameOf](QAction* action) {
      CFrameWnd* live = frameOf();
      if (!live) return;
      for (const auto& [id, known] : live->CommandActions().All())
        if (known == action) live->SetMessageText(id);
    });
    QObject::connect(target, &QMenu::aboutToHide, target, [frameOf] {
      if (CFrameWnd* live = frameOf()) live->SetMessageText(AFX_IDS_IDLEMESSAGE);
    });
  }
  return menuBar;
}

void ToggleKeyboardMode(QMenuBar& menuBar) {
  // The menu bar's own handling of a lone Alt, which it watches for in its
  // window: an Alt press that no shortcut took, then the Alt's release.
  QObject& watcher = menuBar;
  QWidget* window = menuBar.window();
  // Calling through a QObject reference reaches QMenuBar's override, which is protected in
  // QMenuBar itself. The press must come before the release for the bar to treat it as a lone Alt.
  QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
  watcher.eventFilter(window, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  watcher.eventFilter(window, &release);
}

}  // namespace ui
