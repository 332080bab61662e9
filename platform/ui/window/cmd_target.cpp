/*
 * Looks up and runs a target's command and update handlers, and lets a CCmdUI work out its enabled
 * state from them. Both maps are vectors searched from the back, so the handler registered last
 * for an id (and code) wins. DoUpdate first uses OnCmdMsg to run the update handler; failing that,
 * it calls OnCmdMsg again with an AFX_CMDHANDLERINFO, only to probe whether a command handler
 * exists.
 */
#include "platform/ui/window/cmd_target.h"

#include <QString>
#include <algorithm>

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
  if (code == CN_UPDATE_COMMAND_UI) {
    const auto entry =
        std::find_if(m_updateMap.rbegin(), m_updateMap.rend(), [id](const UpdateEntry& e) { return e.id == id; });
    if (entry == m_updateMap.rend()) return FALSE;
    if (handlerInfo) {
      handlerInfo->target = this;
      return TRUE;
    }
    std::function<void(CCmdUI*)> handler = entry->handler;  // the map may change while it runs
    handler(static_cast<CCmdUI*>(extra));
    return TRUE;
  }
  // Codes are compared by their low 16 bits, the width of a notification code in WM_COMMAND.
  const UINT wanted = static_cast<UINT>(code) & 0xFFFF;
  const auto entry = std::find_if(m_commandMap.rbegin(), m_commandMap.rend(),
                                  [id, wanted](const CommandEntry& e) { return e.id == id && e.code == wanted; });
  if (entry == m_commandMap.rend()) return FALSE;
  if (handlerInfo) {
    handlerInfo->target = this;
    return TRUE;
  }
  std::function<void()> handler = entry->handler;
  handler();
  return TRUE;
}

void CCmdTarget::MapCommand(UINT id, UINT code, std::function<void()> handler) {
  m_commandMap.push_back({id, code, std::move(handler)});
}

void CCmdTarget::MapUpdateCommandUI(UINT id, std::function<void(CCmdUI*)> handler) {
  m_updateMap.push_back({id, std::move(handler)});
}

void CCmdUI::Enable(BOOL on) {
  m_bEnabled = on;
  m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int) {}

void CCmdUI::SetText(const QString&) {}

void CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler) {
  if (!target) return;
  // Cleared first so that a handler that called Enable can be told apart from one that did not.
  m_bEnableChanged = FALSE;
  const BOOL updated = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
  if (!updated && disableIfNoHandler && !m_bEnableChanged) {
    AFX_CMDHANDLERINFO info;
    Enable(target->OnCmdMsg(m_nID, CN_COMMAND, nullptr, &info));
  }
}
