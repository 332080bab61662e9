// Helpers for driving the window layer in tests: key events as X11 delivers
// them (native scan code = input-event code + 8), short event-loop waits, a
// prompt with scripted answers, and a modeless host dialog for controls.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThread>
#include <QWidget>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/dialogs/prompt.h"
#include "tests/platform/ui/test_application.h"

namespace uitest {

inline constexpr unsigned kX11ScanOffset = 8;

inline void SendKey(QWidget* target, QEvent::Type type, int key, unsigned evdev,
                    Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = QString(),
                    bool autoRepeat = false) {
  QKeyEvent event(type, key, mods, evdev ? evdev + kX11ScanOffset : 0, 0, 0, text, autoRepeat);
  QApplication::sendEvent(target, &event);
}

inline void PressKey(QWidget* target, int key, unsigned evdev, Qt::KeyboardModifiers mods = Qt::NoModifier,
                     const QString& text = QString()) {
  SendKey(target, QEvent::KeyPress, key, evdev, mods, text);
}

inline void ReleaseKey(QWidget* target, int key, unsigned evdev, Qt::KeyboardModifiers mods = Qt::NoModifier,
                       const QString& text = QString()) {
  SendKey(target, QEvent::KeyRelease, key, evdev, mods, text);
}

inline void TapKey(QWidget* target, int key, unsigned evdev, Qt::KeyboardModifiers mods = Qt::NoModifier,
                   const QString& text = QString()) {
  PressKey(target, key, evdev, mods, text);
  ReleaseKey(target, key, evdev, mods, text);
}

// A key as the tests press it: its Qt key, its input-event code, its name.
struct NamedKey {
  int qtKey;
  unsigned evdev;
  const char* name;
};
inline constexpr NamedKey kKeyUp{Qt::Key_Up, 103, "Up"};
inline constexpr NamedKey kKeyDown{Qt::Key_Down, 108, "Down"};
inline constexpr NamedKey kKeyLeft{Qt::Key_Left, 105, "Left"};
inline constexpr NamedKey kKeyRight{Qt::Key_Right, 106, "Right"};
inline constexpr NamedKey kKeyPageUp{Qt::Key_PageUp, 104, "PageUp"};
inline constexpr NamedKey kKeyPageDown{Qt::Key_PageDown, 109, "PageDown"};
inline constexpr NamedKey kKeyHome{Qt::Key_Home, 102, "Home"};
inline constexpr NamedKey kKeyEnd{Qt::Key_End, 107, "End"};

// The Qt key of a typed character (letters as their upper-case key).
inline int QtKeyOfChar(QChar c) {
  if (c.isLetter() && c.unicode() < 0x80) return Qt::Key_A + (c.toUpper().unicode() - u'A');
  if (c == u' ') return Qt::Key_Space;
  return c.toUpper().unicode();
}

// Types each character of text into target (no scan codes: the characters count).
inline void TypeText(QWidget* target, const QString& text) {
  for (QChar c : text) TapKey(target, QtKeyOfChar(c), 0, Qt::NoModifier, QString(c));
}

// Ctrl with a letter key, as the keyboard gives it.
inline void TapControlKey(QWidget* target, char letter) {
  TapKey(target, Qt::Key_A + (letter - 'A'), 0, Qt::ControlModifier, QString(QChar(letter - 'A' + 1)));
}

// Runs the event loop until done() or the time is up (a few milliseconds at most
// in the passing case).
inline bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 500) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    QThread::usleep(200);
  }
  return true;
}

// Ends a modal window: a dialog of the layer through EndDialog(result), any
// other window (a box or file dialog of Qt's own) by closing it.
inline void EndModalWindow(QWidget* window, int result) {
  if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromWidget(window)))
    dialog->EndDialog(result);
  else
    window->close();
}

// The modal window on top when it is a Window; otherwise the test fails with
// "no <what> was shown" and the window that is up, if any, is closed, so the
// call that was to show the Window returns (no ASSERT: it would leave it open).
template <class Window>
Window* ModalOrClose(const char* what) {
  QWidget* modal = QApplication::activeModalWidget();
  auto* window = qobject_cast<Window*>(modal);
  if (!window) {
    ADD_FAILURE() << "no " << what << " was shown";
    if (modal) modal->close();
  }
  return window;
}

inline void Spin(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    QThread::usleep(200);
  }
}

// A prompt that answers from a script and records every request; installed for
// its lifetime.
class ScriptedPrompt : public ui::Prompt {
 public:
  ScriptedPrompt() : m_previous(ui::SetPrompt(this)) {}
  ~ScriptedPrompt() override { ui::SetPrompt(m_previous); }

  std::deque<int> boxAnswers;
  std::deque<std::optional<QString>> fileAnswers;
  std::vector<ui::MessageBoxRequest> boxes;
  std::vector<ui::FileDialogRequest> files;

  int ShowMessageBox(const ui::MessageBoxRequest& request) override {
    boxes.push_back(request);
    if (boxAnswers.empty()) return IDCANCEL;
    const int answer = boxAnswers.front();
    boxAnswers.pop_front();
    return answer;
  }
  std::optional<QString> ChooseFile(const ui::FileDialogRequest& request) override {
    files.push_back(request);
    if (fileAnswers.empty()) return std::nullopt;
    // The text is moved out on its own: a copy of the whole optional draws a
    // false may-be-uninitialized warning from the optimiser.
    const std::optional<QString> front = std::move(fileAnswers.front());
    fileAnswers.pop_front();
    if (!front) return std::nullopt;
    return *front;
  }

 private:
  ui::Prompt* m_previous;
};

// A dialog template for a modeless popup host of the given size (dialog units).
inline ui::DialogTemplate HostTemplate(std::vector<ui::DialogItem> items = {}, int cx = 200, int cy = 100) {
  ui::DialogTemplate t;
  t.id = 900;
  t.caption = QStringLiteral("Host");
  t.cx = cx;
  t.cy = cy;
  t.items = std::move(items);
  return t;
}

// A modeless dialog that records the commands and key messages it sees.
class RecordingDialog : public CDialog {
 public:
  explicit RecordingDialog(const ui::DialogTemplate& t, CWnd* parent = nullptr) : CDialog(t, parent) {}

  std::vector<std::pair<WPARAM, LPARAM>> commands;
  std::vector<MSG> pretranslated;
  bool passToBase = true;

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    commands.emplace_back(wParam, lParam);
    return CDialog::OnCommand(wParam, lParam);
  }
  BOOL PreTranslateMessage(MSG* msg) override {
    pretranslated.push_back(*msg);
    return passToBase ? CDialog::PreTranslateMessage(msg) : FALSE;
  }
  void OnOK() override { ++okCount; }
  void OnCancel() override { ++cancelCount; }
  int okCount = 0;
  int cancelCount = 0;
};

// A test fixture's dialog: a RecordingDialog made from a template and shown,
// with its controls by id and the widget that has its focus.
class ShownDialog {
 public:
  explicit ShownDialog(const ui::DialogTemplate& t) : dialog(t) {
    created = dialog.Create();
    if (created) dialog.GetWidget()->show();
  }
  QWidget* Item(int id) const { return dialog.GetDlgItem(id)->GetWidget(); }
  QWidget* Focused() const { return dialog.GetWidget()->focusWidget(); }

  RecordingDialog dialog;
  bool created = false;
};

}  // namespace uitest
