// Drives a program from outside through its accessibility tree (AT-SPI), as a
// screen reader or a desktop GUI test tool does, under an X server and buses of
// the test's own. The end-to-end tests of the programs use it.
//
// The environment (once per test process, started on first use):
//   an Xvfb on a free display, a D-Bus session bus of its own (which starts the
//   accessibility bus and its registry on demand), and this process connected
//   to that accessibility bus. Nothing of the desktop's buses or display is used.
//
// A run:
//   REQUIRE_ATSPI_ENVIRONMENT();                       // skips only without Xvfb
//   std::string why;
//   auto app = testsupport::AtspiApp::Launch({"/path/to/program", "arg"}, {}, &why);
//   ASSERT_TRUE(app) << why;
//   ASSERT_TRUE(app->WaitForApplication("program", &why)) << why;
//   testsupport::AtspiElement button = app->Find("push button", "OK", &why);
//   ASSERT_TRUE(button) << why;
//   button.Click();                                   // XTest click at its middle
//   // or button.DoAction("Press");
//   EXPECT_TRUE(testsupport::PollUntil([&] { return label.Name() == "Done"; }));
//
// Roles are AT-SPI's role names ("push button", "label", "text", "combo box",
// "check box", "page tab", "frame", "dialog", ...). Every wait polls every 20 ms
// and gives up after its limit (a few seconds by default) with a message that
// says what was awaited; nothing waits for a time-out on the happy path.
// Elements are read afresh on every call (no cache), so a poll sees changes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/xvfb_session.h"

typedef struct _AtspiAccessible AtspiAccessible;

namespace testsupport {

// The longest a wait of the harness lasts unless told otherwise.
inline constexpr int kAtspiWaitMs = 10000;
// Interval of every poll.
inline constexpr int kAtspiPollMs = 20;

// Polls done() every 20 ms (running the accessibility connection's events
// meanwhile) until it holds or limitMs is over; false when it never held.
bool PollUntil(const std::function<bool()>& done, int limitMs = kAtspiWaitMs);

// The process's X server, buses and accessibility connection.
class AtspiEnvironment {
 public:
  // Starts it on first call; null (with *whyNot set) when it cannot be had.
  static AtspiEnvironment* Get(std::string* whyNot = nullptr);

  XvfbSession& X() { return *m_x; }
  // Environment variables that put a program on this display and these buses.
  std::map<std::string, std::string> ProgramEnvironment() const;

  ~AtspiEnvironment();

 private:
  AtspiEnvironment() = default;
  struct Parts;
  std::unique_ptr<XvfbSession> m_x;
  std::unique_ptr<Parts> m_parts;
};

// One node of an accessibility tree. Empty (false) when a search found nothing.
class AtspiElement {
 public:
  AtspiElement() = default;
  explicit AtspiElement(AtspiAccessible* adopted);  // takes the reference
  AtspiElement(const AtspiElement& other);
  AtspiElement& operator=(const AtspiElement& other);
  ~AtspiElement();

  explicit operator bool() const { return m_node != nullptr; }

  std::string Name() const;  // the accessible name
  std::string Role() const;  // AT-SPI role name
  std::string Description() const;
  std::vector<AtspiElement> Children() const;

  // The text of the text interface (an edit field's contents); the name when
  // the element has no text interface (a label's text is its name).
  std::string Text() const;
  // Replaces an editable text's contents; false when it is not editable.
  bool SetText(const std::string& text) const;

  // The names of its actions, and doing one by name (the first when empty).
  std::vector<std::string> Actions() const;
  bool DoAction(const std::string& name = {}) const;

  // Screen rectangle; false when it has no component interface.
  bool Extents(int* x, int* y, int* width, int* height) const;
  // A left click through XTest at the middle of its rectangle.
  bool Click() const;
  bool GrabFocus() const;

  // States: "showing", "visible", "enabled", "focused", "checked", "selected" ...
  bool HasState(const std::string& state) const;

  // Depth-first search below this element for a role and name; empty when none.
  AtspiElement FindDescendant(const std::string& role, const std::string& name) const;

  // An indented outline of the subtree (role "name"), for failure messages.
  std::string Dump(int depth = 0) const;

  AtspiAccessible* Raw() const { return m_node; }

 private:
  AtspiAccessible* m_node = nullptr;
};

// The accessibility events of one type (an AT-SPI event name such as
// "object:state-changed:focused") that any program sends while the recorder
// lives, as a screen reader hears them. Events arrive while a poll runs.
class AtspiEventRecorder {
 public:
  struct Event {
    std::string type;        // the event's full name
    std::string sourceRole;  // the role and name of the element it is about,
    std::string sourceName;  // read when the event arrived
    int detail1 = 0;         // for a state change, 1 when the state was set
  };
  explicit AtspiEventRecorder(const std::string& eventType);
  ~AtspiEventRecorder();
  AtspiEventRecorder(const AtspiEventRecorder&) = delete;
  AtspiEventRecorder& operator=(const AtspiEventRecorder&) = delete;

  bool Listening() const { return m_listener != nullptr; }
  const std::vector<Event>& Events() const { return m_events; }

 private:
  static void Heard(void* event, void* self);
  std::string m_type;
  void* m_listener = nullptr;
  std::vector<Event> m_events;
};

// A program started under the environment, with accessibility switched on and
// Qt on the X server; stopped when the object goes away.
class AtspiApp {
 public:
  // argv[0] is the program's path. `env` is added to the environment.
  static std::unique_ptr<AtspiApp> Launch(const std::vector<std::string>& argv,
                                          const std::map<std::string, std::string>& env, std::string* whyNot);
  ~AtspiApp();

  // Waits until an application of this name (Qt's application name: the
  // program's file name unless the program sets another) shows on the desktop.
  bool WaitForApplication(const std::string& name, std::string* whyNot, int limitMs = kAtspiWaitMs);
  AtspiElement Application() const { return m_application; }

  // Waits until an element of that role and name shows below the application.
  AtspiElement Find(const std::string& role, const std::string& name, std::string* whyNot, int limitMs = kAtspiWaitMs);

  bool Running() { return m_process.Running(); }
  // The program's exit status once it ended (as waitpid gives it).
  std::optional<int> WaitForExit(int limitMs = kAtspiWaitMs);

 private:
  AtspiApp() = default;
  ChildProcess m_process;
  AtspiElement m_application;
};

}  // namespace testsupport

// At the start of an AT-SPI test: skipped only when Xvfb is not installed and
// the run does not demand it, failed when the environment does not come up.
#define REQUIRE_ATSPI_ENVIRONMENT()                                                     \
  do {                                                                                  \
    if (::testsupport::XvfbSession::MaySkip()) GTEST_SKIP() << "Xvfb is not installed"; \
    std::string atspiWhy;                                                               \
    if (!::testsupport::AtspiEnvironment::Get(&atspiWhy)) FAIL() << atspiWhy;           \
  } while (0)
