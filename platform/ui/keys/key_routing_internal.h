// The way of a key through the window layer, as the message loop takes it: the
// key message (WM_KEYDOWN, WM_SYSKEYDOWN, WM_KEYUP, WM_SYSKEYUP) is offered to
// PreTranslateMessage of the focused window and then of each window above it
// (parents, then owners); when none takes it, it goes to the focused window's
// handler, and a key press then gives its WM_CHAR messages, which take the same
// way. What no handler takes is the Qt widget's own handling of the key.
#pragma once

#include <Qt>
#include <functional>

class QKeyEvent;

namespace ui {

class NativeLink;

// Routes a key event that Qt delivers to `target`. Always takes the event: a key
// never travels on to the parent widgets as Qt would pass it.
bool RouteKeyEvent(NativeLink& target, QKeyEvent* event);

// Routes a key event that Qt delivers to a part of `target` that is no window of
// the layer (the open list of a drop-down list): the key messages are the
// target's, and `native` is that part's own handling of the event, run when a
// message reaches the window class's default handling.
bool RouteKeyEvent(NativeLink& target, QKeyEvent* event, const std::function<void()>& native);

// Called by a PreTranslateMessage that returns TRUE because it sent the message
// to its window itself (the dialog manager does that with every key it does not
// act on): the message then goes on to the focused window.
void DispatchCurrentKeyMessage();

// The modifiers of the key being routed; the application's when none is.
Qt::KeyboardModifiers CurrentKeyModifiers();

}  // namespace ui
