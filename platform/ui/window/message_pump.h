// Message pumping for a handler that runs long: it lets the window system's
// waiting events be handled between its steps, so windows repaint and the user
// can work meanwhile, and it learns when the application is ending.
//
//   while (PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE))
//     if (!AfxGetApp()->PumpMessage()) break;
//   Sleep(100);
//
// The layer keeps no queue of its own: the waiting events are Qt's. PeekMessage
// therefore lets Qt take what is waiting (never blocking) and tells whether it
// found anything; PumpMessage handles what that left (events that the handled
// ones posted). The loop above handles every waiting event and ends when none
// is left, as it does on Windows. The window and message filters are not
// applied, and PM_REMOVE is not offered: no message is handed to the caller.
//
// A window may be closed while the handler pumps; its handle becomes unknown
// at once (IsWindow is FALSE), and its objects stay until the handler returns.
#pragma once

#include "platform/ui/window/wnd.h"

inline constexpr UINT PM_NOREMOVE = 0x0000;

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMsg);

// Sleeps for ms milliseconds and handles the window events that come meanwhile.
void Sleep(DWORD ms);

// Ends the application's message loop with `exitCode` (WM_QUIT).
void AfxPostQuitMessage(int exitCode);

namespace ui {

// Handles the waiting window events once, without blocking; FALSE once the
// application's end was asked for (AfxPostQuitMessage).
BOOL PumpWaitingMessages();

// The application's message loop: runs until AfxPostQuitMessage (at once when
// it was called before); returns its exit code.
int RunMainLoop();

// Whether AfxPostQuitMessage was called, and with what.
bool QuitRequested();
int QuitExitCode();
// Forgets a quit request (a new message loop begins: tests, a second run).
void ResetQuitRequest();

}  // namespace ui
