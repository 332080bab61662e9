/*
 * Builds message pumping on Qt's event loop and keeps the quit request in g_quit and g_exitCode.
 * Each pumping call lets Qt handle what is waiting without blocking, then runs the idle work.
 * RunMainLoop sets g_mainLoopRunning around QCoreApplication::exec. That flag tells
 * AfxPostQuitMessage whether it can end the loop at once; otherwise the request waits for the next
 * RunMainLoop to see it.
 */
#include "platform/ui/window/message_pump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "platform/ui/window/idle_processing_internal.h"

namespace {
bool g_quit = false;
int g_exitCode = 0;
bool g_mainLoopRunning = false;

bool DispatchWaiting() {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  if (!dispatcher) return false;
  QCoreApplication::sendPostedEvents();
  // Without WaitForMoreEvents this returns at once when nothing is waiting, and its result tells
  // whether anything was handled.
  return dispatcher->processEvents(QEventLoop::AllEvents);
}
}  // namespace

BOOL PeekMessage(MSG* msg, HWND, UINT, UINT, UINT removeMsg) {
  if (msg) *msg = MSG{};
  // Any other removeMsg returns FALSE without handling anything.
  if (removeMsg != PM_NOREMOVE) return FALSE;
  const bool found = DispatchWaiting();
  ui::RunIdleUpdate();
  return found ? TRUE : FALSE;
}

void Sleep(DWORD ms) {
  if (!QCoreApplication::instance()) return;
  QEventLoop loop;
  QTimer::singleShot(static_cast<int>(ms), Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
  ui::RunIdleUpdate();
}

void AfxPostQuitMessage(int exitCode) {
  g_quit = true;
  g_exitCode = exitCode;
  // Qt's exit outside its main loop would make every later event loop (a modal
  // dialog, Sleep) return at once; the main loop checks the request as it starts.
  if (g_mainLoopRunning && QCoreApplication::instance()) QCoreApplication::exit(exitCode);
}

namespace ui {

BOOL PumpWaitingMessages() {
  if (g_quit) return FALSE;
  DispatchWaiting();
  RunIdleUpdate();
  return g_quit ? FALSE : TRUE;
}

bool QuitRequested() { return g_quit; }

int RunMainLoop() {
  // A quit asked for before the loop starts ends it at once, with that exit code.
  if (g_quit || !QCoreApplication::instance()) return g_exitCode;
  g_mainLoopRunning = true;
  QCoreApplication::exec();
  g_mainLoopRunning = false;
  return g_exitCode;
}
int QuitExitCode() { return g_exitCode; }
void ResetQuitRequest() {
  g_quit = false;
  g_exitCode = 0;
}

}  // namespace ui
