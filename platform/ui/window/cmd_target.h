// CCmdTarget: an object with a command map, the common base of windows, the
// application and documents. A command (a menu item, a toolbar button, a control
// notification) is looked up with OnCmdMsg by id and code; the same map holds the
// update handlers that say whether a command's menu item and toolbar button are
// enabled and checked (CCmdUI). Windows that pass commands on (frames, views)
// override OnCmdMsg to try other targets in turn.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "platform/ui/win32/win_types.h"

class CCmdUI;

// OnCmdMsg codes besides the control notification codes (a menu command has code 0).
inline constexpr int CN_COMMAND = 0;
inline constexpr int CN_UPDATE_COMMAND_UI = -1;

// Passed to OnCmdMsg to ask only whether a target has a handler, without running it.
struct AFX_CMDHANDLERINFO {
  const void* target = nullptr;  // the object that has the handler
};

class CCmdTarget {
 public:
  CCmdTarget() = default;
  virtual ~CCmdTarget() = default;
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;

  // Runs the handler of (id, code): a command or notification handler, or with
  // CN_UPDATE_COMMAND_UI the update handler, given the CCmdUI as `extra`. With
  // `handlerInfo` the handler is only looked for. FALSE when there is none.
  virtual BOOL OnCmdMsg(UINT id, int code, void* extra = nullptr, AFX_CMDHANDLERINFO* handlerInfo = nullptr);

 protected:
  // Map entries; a later entry for the same id and code wins, so a derived
  // class's entry replaces its base's.
  void MapCommand(UINT id, UINT code, std::function<void()> handler);
  void MapCommand(UINT id, std::function<void()> handler) { MapCommand(id, CN_COMMAND, std::move(handler)); }
  void MapUpdateCommandUI(UINT id, std::function<void(CCmdUI*)> handler);

 private:
  struct CommandEntry {
    UINT id;
    UINT code;
    std::function<void()> handler;
  };
  struct UpdateEntry {
    UINT id;
    std::function<void(CCmdUI*)> handler;
  };
  std::vector<CommandEntry> m_commandMap;
  std::vector<UpdateEntry> m_updateMap;
};

// The user-interface element of one command while its update handler runs: a
// menu item, a toolbar button or a status-bar pane. Each kind applies what the
// handler sets.
class CCmdUI {
 public:
  virtual ~CCmdUI() = default;
  UINT m_nID = 0;
  int m_nIndex = 0;  // position in its menu, toolbar or status bar

  virtual void Enable(BOOL on = TRUE);
  virtual void SetCheck(int check = 1);  // 0 off, 1 on (pressed)
  virtual void SetText(const QString& text);

  // Routes the update through target; when no update handler exists and
  // disableIfNoHandler is set, the element is enabled exactly when a command
  // handler exists on the way.
  void DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

  BOOL m_bEnabled = TRUE;
  BOOL m_bEnableChanged = FALSE;
};
