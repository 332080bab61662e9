/*
 * Keeps the idle clients in a map keyed by ids that only increase, and schedules their update
 * after input. InstallIdleProcessing adds an application-wide event filter; each input event it
 * sees calls ScheduleIdleUpdate. That folds any number of requests into one zero-delay timer,
 * which calls RunIdleUpdate once the waiting events are handled. RunIdleUpdate goes through the
 * application's OnIdle when there is an application object, else through UpdateIdleClients.
 * Scheduling and installing both do nothing before the QCoreApplication exists.
 */
#include "platform/ui/window/idle_processing_internal.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <map>

#include "platform/ui/docview/win_app.h"

namespace ui {
namespace {

std::map<int, std::function<void()>>& Clients() {
  static std::map<int, std::function<void()>> clients;
  return clients;
}
int g_nextClient = 1;
bool g_scheduled = false;

bool IsInputEvent(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
    case QEvent::Show: return true;
    default: return false;
  }
}

class InputWatcher final : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (IsInputEvent(event->type())) ScheduleIdleUpdate();
    // Returning false lets every event go on to its own target.
    return false;
  }
};

}  // namespace

int AddIdleClient(std::function<void()> update) {
  const int id = g_nextClient++;
  Clients().emplace(id, std::move(update));
  return id;
}

void RemoveIdleClient(int id) { Clients().erase(id); }

void UpdateIdleClients() {
  // A client may add or remove clients while it runs.
  std::map<int, std::function<void()>> clients = Clients();
  // The copy fixes who runs: a client removed meanwhile is skipped, and one added meanwhile waits
  // for the next pass.
  for (auto& [id, update] : clients)
    if (Clients().count(id)) update();
}

void RunIdleUpdate() {
  if (CWinApp* app = AfxGetApp())
    app->OnIdle(0);
  else
    UpdateIdleClients();
}

void ScheduleIdleUpdate() {
  if (g_scheduled || !QCoreApplication::instance()) return;
  g_scheduled = true;
  QTimer::singleShot(0, QCoreApplication::instance(), [] {
    // Cleared before the work runs, so input handled during the update can schedule another pass.
    g_scheduled = false;
    RunIdleUpdate();
  });
}

void InstallIdleProcessing() {
  static QPointer<InputWatcher> watcher;
  // The QPointer turns null when the watcher goes with its application, so a later application can
  // install a new one.
  if (watcher || !QCoreApplication::instance()) return;
  watcher = new InputWatcher;
  watcher->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(watcher);
}

}  // namespace ui
