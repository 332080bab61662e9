// The commands of one frame as Qt actions: one action per command id, shared by
// the menu item and the toolbar button of that id, so both show the same enable
// and check state. Choosing an action posts WM_COMMAND (the id, lParam 0) to the
// frame: the command runs from the message loop once the menu or the button
// has finished with the click, never inside it.
#pragma once

#include <QObject>
#include <QPointer>
#include <map>

#include "platform/ui/win32/win_types.h"
#include "platform/ui/window/cmd_target.h"

class QAction;
class QWidget;
class CFrameWnd;

namespace ui {

class CommandActions {
 public:
  CommandActions(CFrameWnd& frame, QWidget* owner);
  ~CommandActions();
  CommandActions(const CommandActions&) = delete;
  CommandActions& operator=(const CommandActions&) = delete;

  // The action of id, made on first use.
  QAction* Action(UINT id);
  // The action of id if one was made.
  QAction* Find(UINT id) const;
  const std::map<UINT, QPointer<QAction>>& All() const { return m_actions; }

  // Runs the update handlers of every command (disabling those with no handler).
  void Update();

 private:
  CFrameWnd& m_frame;
  QPointer<QWidget> m_owner;
  std::map<UINT, QPointer<QAction>> m_actions;
};

// The CCmdUI of a command's action: Enable and SetCheck change the action.
class ActionCmdUI : public CCmdUI {
 public:
  explicit ActionCmdUI(QAction* action) : m_action(action) {}
  void Enable(BOOL on = TRUE) override;
  void SetCheck(int check = 1) override;
  void SetText(const QString& text) override;

 private:
  QAction* m_action;
};

}  // namespace ui
