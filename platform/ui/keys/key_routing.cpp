#include "platform/ui/keys/key_routing_internal.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "platform/ui/keys/held_keys_internal.h"
#include "platform/ui/keys/key_translation.h"
#include "platform/ui/keys/x11_display_internal.h"
#include "platform/ui/window/native_window_internal.h"
#include "platform/ui/window/wnd.h"

namespace ui {
namespace {

struct RoutingState {
  bool dispatchRequested = false;
  bool active = false;
  Qt::KeyboardModifiers modifiers;
};

RoutingState& State() {
  static RoutingState state;
  return state;
}

enum class Pretranslated { NotTaken, Eaten, Dispatched };

// Offers msg to PreTranslateMessage from the target window up through parents and owners.
Pretranslated Pretranslate(QWidget* target, MSG& msg) {
  RoutingState& state = State();
  const bool outerRequested = state.dispatchRequested;
  state.dispatchRequested = false;
  Pretranslated result = Pretranslated::NotTaken;
  for (QPointer<QWidget> w = target; w; w = w ? w->parentWidget() : nullptr) {
    NativeLink* link = NativeLink::FromWidget(w);
    CWnd* wnd = link ? link->Receiver() : nullptr;
    if (wnd && wnd->PreTranslateMessage(&msg)) {
      result = state.dispatchRequested ? Pretranslated::Dispatched : Pretranslated::Eaten;
      break;
    }
  }
  state.dispatchRequested = outerRequested;
  return result;
}

bool IsTabKey(int key) { return key == Qt::Key_Tab || key == Qt::Key_Backtab; }

// F10 pressed and released, both reaching the focused window's default
// handling with no key between, asks the window's top-level window for its
// menu (WM_SYSCOMMAND, SC_KEYMENU), as DefWindowProc does.
void FollowMenuKey(QWidget* target, const MSG& msg, bool reachedDefault) {
  static bool menuKeyDown = false;  // F10 went down to the default handling, no key since
  const bool menuKey = msg.wParam == VK_F10;
  if (msg.message == WM_SYSKEYDOWN || msg.message == WM_KEYDOWN) {
    menuKeyDown = menuKey && msg.message == WM_SYSKEYDOWN && reachedDefault;
    return;
  }
  if (!menuKey || msg.message != WM_SYSKEYUP) return;
  const bool ask = menuKeyDown && reachedDefault;
  menuKeyDown = false;
  if (!ask || !target) return;
  NativeLink* top = NativeLink::FromWidget(target->window());
  if (CWnd* window = top ? top->Receiver() : nullptr) window->SendMessage(WM_SYSCOMMAND, SC_KEYMENU, 0);
}

}  // namespace

void DispatchCurrentKeyMessage() { State().dispatchRequested = true; }

Qt::KeyboardModifiers CurrentKeyModifiers() {
  const RoutingState& state = State();
  return state.active ? state.modifiers : QGuiApplication::keyboardModifiers();
}

bool RouteKeyEvent(NativeLink& target, QKeyEvent* event) {
  // Qt's Tab focus chain is left out: moving the focus is the dialog manager's part.
  const bool tabPress = event->type() == QEvent::KeyPress && IsTabKey(event->key());
  return RouteKeyEvent(target, event, [&target, event, tabPress] {
    if (tabPress)
      target.BaseKeyPress(event);
    else
      target.BaseEvent(event);
  });
}

bool RouteKeyEvent(NativeLink& target, QKeyEvent* event, const std::function<void()>& native) {
  // The previous key state, and the release half of an auto-repeat dropped.
  const bool press = event->type() == QEvent::KeyPress;
  const unsigned nativeScan = event->nativeScanCode();
  const quint32 keyId = HeldKeyId(nativeScan, event->key());
  bool wasDown = true;
  if (press) {
    wasDown = ApplicationHeldKeys().Press(keyId, event->isAutoRepeat());
  } else if (!ApplicationHeldKeys().Release(keyId, event->isAutoRepeat(),
                                            [nativeScan] { return XKeyIsDown(nativeScan); })) {
    event->accept();
    return true;
  }

  RoutingState& state = State();
  const RoutingState saved = state;
  state.active = true;
  state.modifiers = event->modifiers();

  QPointer<QWidget> alive = target.Widget();
  const int key = event->key();
  const Qt::KeyboardModifiers mods = event->modifiers();
  const WORD scan = Set1ScanCodeFromNative(event->nativeScanCode());
  const bool system = IsSystemKey(key, mods);
  const bool altDown = (mods & Qt::AltModifier) || key == Qt::Key_Alt;

  MSG msg;
  msg.hwnd = target.Handle();
  msg.message = press ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  msg.wParam = VirtualKeyFromKey(key, mods, scan);
  msg.lParam = KeyMessageLParam(scan, altDown && system, wasDown, !press);

  // The widget's own handling of the key, run at most once, when the message
  // reaches the window class's default handling.
  bool nativeRan = false;
  auto runNative = [&] {
    if (nativeRan || !alive) return;
    nativeRan = true;
    native();
  };

  const std::vector<UINT> chars = press && !system ? CharCodesFromKey(key, mods, event->text()) : std::vector<UINT>{};
  if (Pretranslate(target.Widget(), msg) != Pretranslated::Eaten && alive) {
    // A system key's character is a system character, which no control inserts.
    std::function<void()> keyNative;
    if (chars.empty() && !(system && press && !event->text().isEmpty())) keyNative = runNative;
    target.Deliver(msg.message, msg.wParam, msg.lParam, keyNative);
    for (UINT c : chars) {
      if (!alive) break;
      MSG charMsg{msg.hwnd, WM_CHAR, c, msg.lParam};
      if (Pretranslate(target.Widget(), charMsg) == Pretranslated::Eaten || !alive) continue;
      target.Deliver(WM_CHAR, c, msg.lParam, runNative);
    }
  }
  state = saved;
  FollowMenuKey(alive, msg, nativeRan);
  event->accept();
  return true;
}

}  // namespace ui
