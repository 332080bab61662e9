#include "platform/ui/window/window_lifetime_internal.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/ui/docview/win_app.h"
#include "platform/ui/win32/win_messages.h"
#include "platform/ui/window/message_pump.h"
#include "platform/ui/window/native_window_internal.h"
#include "platform/ui/window/wnd.h"

namespace ui {
namespace {

struct Pending {
  std::vector<QPointer<QWidget>> widgets;
  std::vector<CWnd*> finalised;  // PostNcDestroy still to run, in order
};

int g_depth = 0;

Pending& ThePending() {
  static Pending pending;
  return pending;
}

// Runs PostNcDestroy of each object in turn; an object deleted by an earlier
// one's PostNcDestroy (a frame deleting its member bars) is skipped.
std::vector<std::vector<CWnd*>*>& Finalising() {
  static std::vector<std::vector<CWnd*>*> running;
  return running;
}

void FinaliseInOrder(std::vector<CWnd*> finalised) {
  Finalising().push_back(&finalised);
  while (!finalised.empty()) {
    CWnd* wnd = finalised.front();
    finalised.erase(finalised.begin());
    wnd->PostNcDestroy();
  }
  Finalising().pop_back();
}

void Finish(std::vector<QPointer<QWidget>> widgets, std::vector<CWnd*> finalised, bool insideQtEvent) {
  for (QPointer<QWidget>& widget : widgets) {
    if (!widget) continue;
    // Qt code of the event that led here may still be on the stack: Qt deletes
    // the widget once that event has returned.
    if (insideQtEvent)
      widget->deleteLater();
    else
      delete widget.data();
  }
  FinaliseInOrder(std::move(finalised));
}

void CollectLinks(QWidget* widget, std::vector<NativeLink*>& links) {
  if (NativeLink* link = NativeLink::FromWidget(widget)) links.push_back(link);
  for (QObject* child : widget->children())
    if (auto* w = qobject_cast<QWidget*>(child)) CollectLinks(w, links);
}

}  // namespace

DispatchScope::DispatchScope() { ++g_depth; }

DispatchScope::~DispatchScope() {
  if (--g_depth != 0) return;
  Pending& pending = ThePending();
  if (pending.widgets.empty() && pending.finalised.empty()) return;
  std::vector<QPointer<QWidget>> widgets = std::move(pending.widgets);
  std::vector<CWnd*> finalised = std::move(pending.finalised);
  pending = {};
  Finish(std::move(widgets), std::move(finalised), true);
}

bool IsDispatching() { return g_depth > 0; }

void ForgetWindowObject(CWnd* wnd) {
  auto forget = [wnd](std::vector<CWnd*>& list) { list.erase(std::remove(list.begin(), list.end(), wnd), list.end()); };
  forget(ThePending().finalised);
  for (std::vector<CWnd*>* running : Finalising()) forget(*running);
}

void DestroyWindowTree(NativeLink& root) {
  QPointer<QWidget> widget = root.Widget();
  std::vector<NativeLink*> links;
  CollectLinks(widget, links);
  std::vector<HWND> handles;
  for (NativeLink* link : links) handles.push_back(link->Handle());
  {
    DispatchScope destroying;
    for (HWND handle : handles) ::SendMessage(handle, WM_DESTROY, 0, 0);
  }
  if (!widget) return;
  // The WM_DESTROY handlers may have destroyed windows of the tree themselves.
  links.clear();
  CollectLinks(widget, links);
  std::vector<CWnd*> finalised;
  for (auto it = links.rbegin(); it != links.rend(); ++it) {
    NativeLink* link = *it;
    if (link->IsDestroyed()) continue;
    // Template controls' own wrappers go with their windows; only the objects
    // attached by the program hear PostNcDestroy.
    if (CWnd* wnd = link->Attached()) finalised.push_back(wnd);
    // The main window's end is the application's end.
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd && app->m_pMainWnd == link->Attached()) {
      app->m_pMainWnd = nullptr;
      AfxPostQuitMessage(0);
    }
    link->Unregister();
  }
  widget->hide();
  if (g_depth == 0) {
    Finish({widget}, std::move(finalised), false);
    return;
  }
  Pending& pending = ThePending();
  pending.widgets.push_back(widget);
  pending.finalised.insert(pending.finalised.end(), finalised.begin(), finalised.end());
}

}  // namespace ui
