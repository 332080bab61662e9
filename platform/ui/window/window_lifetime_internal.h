// When windows go away. Destroying a window takes it and every window inside it
// off the registry at once, so their handles are unknown and their CWnd objects
// are detached from that moment. Deleting the widgets and running PostNcDestroy
// (where frames and views delete themselves) waits until no message is being
// handled any more: a handler that closes its own frame, or a long handler that
// pumps messages while its view is closed, returns into objects that still exist.
#pragma once

class QWidget;
class CWnd;

namespace ui {

class NativeLink;

// Marks a message being handled (every delivery to a window opens one).
class DispatchScope {
 public:
  DispatchScope();
  ~DispatchScope();
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;
};

// True while some message is being handled.
bool IsDispatching();

// Destroys the window of `root` and every window inside it: WM_DESTROY to each
// (outer first), then off the registry and hidden; the widgets deleted and each
// CWnd's PostNcDestroy run (inner first) now, or after the last running message
// handler returns.
void DestroyWindowTree(NativeLink& root);

// A window object that goes away before its PostNcDestroy was due gets none.
void ForgetWindowObject(CWnd* wnd);

}  // namespace ui
