// Idle-time work: after the user did something (a key, a click, a command) and
// the events are handled, the menu items, toolbar buttons and status panes of
// every frame are brought up to date from their update handlers, as the
// message loop does when it falls idle. CWinApp::OnIdle runs it; without an
// application object the frames are updated directly.
#pragma once

#include <functional>

namespace ui {

// Something to bring up to date when idle (a frame); removed by the returned id.
int AddIdleClient(std::function<void()> update);
void RemoveIdleClient(int id);
// Updates every idle client now.
void UpdateIdleClients();

// The idle work now: the application's OnIdle, else UpdateIdleClients.
void RunIdleUpdate();
// The idle work once the events now waiting are handled (coalesced).
void ScheduleIdleUpdate();
// Watches the application's input events and schedules the idle work after them.
void InstallIdleProcessing();

}  // namespace ui
