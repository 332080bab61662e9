/*
 * Emulates the Win32 message-loop calls on Qt's event dispatcher. Each pump sends posted events,
 * processes what is ready, then runs the idle update. A quit request sets a flag and exit code
 * that PumpWaitingMessages and QuitRequested read until ResetQuitRequest clears them.
 */
#include "platform/ui/message_pump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "platform/ui/idle_processing.h"

namespace {
bool g_quit = false;
int g_exitCode = 0;

bool DispatchWaiting() {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  if (!dispatcher) return false;
  QCoreApplication::sendPostedEvents();
  return dispatcher->processEvents(QEventLoop::AllEvents);
}
}  // namespace

// Only the PM_NOREMOVE form pumps; any other remove flag returns FALSE without dispatching. msg,
// when given, is zeroed rather than filled.
BOOL PeekMessage(MSG* msg, HWND, UINT, UINT, UINT removeMsg) {
  if (msg) *msg = MSG{};
  if (removeMsg != PM_NOREMOVE) return FALSE;
  const bool found = DispatchWaiting();
  ui::RunIdleUpdate();
  return found ? TRUE : FALSE;
}

void Sleep(DWORD ms) {
  if (!QCoreApplication::instance()) return;
  QEventLoop loop;
  // A local event loop keeps other events flowing during the wait instead of blocking the thread.
  QTimer::singleShot(static_cast<int>(ms), Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
  ui::RunIdleUpdate();
}

void AfxPostQuitMessage(int exitCode) {
  g_quit = true;
  g_exitCode = exitCode;
  if (QCoreApplication::instance()) QCoreApplication::exit(exitCode);
}

namespace ui {

BOOL PumpWaitingMessages() {
  if (g_quit) return FALSE;
  DispatchWaiting();
  RunIdleUpdate();
  // The flag is read again because handlers run during dispatch may have called
  // AfxPostQuitMessage.
  return g_quit ? FALSE : TRUE;
}

bool QuitRequested() { return g_quit; }
int QuitExitCode() { return g_exitCode; }
void ResetQuitRequest() {
  g_quit = false;
  g_exitCode = 0;
}

}  // namespace ui
