/*
 * Keeps one QAction per command id for a frame, made on first use and deleted with the table.
 * Triggering an action queues a WM_COMMAND to the frame's handle, followed by an idle update.
 * Update runs each command's update handler through an ActionCmdUI, which writes enable, check and
 * text onto the action.
 */
#include "platform/ui/docview/command_actions_internal.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

#include "platform/ui/docview/frame_wnd.h"
#include "platform/ui/window/idle_processing_internal.h"

namespace ui {

CommandActions::CommandActions(CFrameWnd& frame, QWidget* owner) : m_frame(frame), m_owner(owner) {}

CommandActions::~CommandActions() {
  // Actions already destroyed, for example with their owner, read as null, and deleting null does
  // nothing.
  for (auto& [id, action] : m_actions) delete action.data();
}

QAction* CommandActions::Action(UINT id) {
  if (QAction* existing = Find(id)) return existing;
  auto* action = new QAction(m_owner);
  // Only the handle and the id are captured, not this, so the queued call does not depend on the
  // table still existing.
  const HWND frame = m_frame.m_hWnd;
  QObject::connect(action, &QAction::triggered, action, [frame, id] {
    // Queued on the application object, the command runs after the triggering event has returned.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [frame, id] {
          ::SendMessage(frame, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
          // After the command has run, the enable and check states are refreshed on idle.
          ScheduleIdleUpdate();
        },
        Qt::QueuedConnection);
  });
  m_actions[id] = action;
  return action;
}

QAction* CommandActions::Find(UINT id) const {
  const auto it = m_actions.find(id);
  return it == m_actions.end() ? nullptr : it->second.data();
}

void CommandActions::Update() {
  // The loop works on a copy, so a handler that adds actions does not invalidate it.
  const std::map<UINT, QPointer<QAction>> actions = m_actions;
  for (const auto& [id, action] : actions) {
    if (!action) continue;
    ActionCmdUI state(action);
    state.m_nID = id;
    state.DoUpdate(&m_frame, TRUE);
  }
}

void ActionCmdUI::Enable(BOOL on) {
  // The base state is kept as well as the action's, so both agree.
  CCmdUI::Enable(on);
  m_action->setEnabled(on != FALSE);
}

void ActionCmdUI::SetCheck(int check) {
  // An action must be checkable before setChecked has any effect in Qt.
  m_action->setCheckable(true);
  m_action->setChecked(check != 0);
}

void ActionCmdUI::SetText(const QString& text) { m_action->setText(text); }

}  // namespace ui
