/*
 * Implements the AT-SPI driver over libatspi. A process-wide environment starts Xvfb, a session
 * bus and the accessibility connection once. AtspiApp launches a program with that environment and
 * polls the desktop for it. AtspiElement holds one AtspiAccessible reference and queries it on
 * every call. The waits in this file go through PollUntil, which runs pending GLib events before
 * each check, so a recorder hears events only while a poll runs. Each libatspi GError is freed
 * unread, so failures show only as empty strings, false or fewer children.
 */
#include "tests/support/atspi_driver.h"

#include <atspi/atspi.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "tests/support/session_bus.h"

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;

// Takes a g_malloc'd string.
std::string Adopt(gchar* text) {
  // A null result becomes an empty string, and the returned memory is freed in either case.
  std::string out = text ? text : "";
  g_free(text);
  return out;
}

// Every call site passes its GError here so it is freed; the message itself is not read.
void Forget(GError* error) {
  if (error) g_error_free(error);
}

std::string StateNick(AtspiStateType state) {
  // Looks up the GLib enum nick of the state; the class reference is dropped only after the nick
  // is copied, and an unknown value gives an empty string.
  GEnumClass* klass = static_cast<GEnumClass*>(g_type_class_ref(atspi_state_type_get_type()));
  GEnumValue* value = g_enum_get_value(klass, state);
  std::string nick = value ? value->value_nick : "";
  g_type_class_unref(klass);
  return nick;
}

void RunPendingEvents() {
  // Non-blocking iterations of the default context until none is pending; this is where queued
  // events reach listeners.
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
}

}  // namespace

// done() is checked before the deadline test, so it runs at least once even with limitMs 0; with
// limitMs 50 it runs at about 0, 20, 40 and 60 ms.
bool PollUntil(const std::function<bool()>& done, int limitMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(limitMs);
  for (;;) {
    RunPendingEvents();
    if (done()) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(kAtspiPollMs));
  }
}

// ---- events ----

AtspiEventRecorder::AtspiEventRecorder(const std::string& eventType) : m_type(eventType) {
  // The capture-free lambda converts to a plain callback, and self is this, so the destructor must
  // deregister before the recorder's memory goes.
  AtspiEventListener* listener =
      atspi_event_listener_new([](AtspiEvent* event, void* self) { Heard(event, self); }, this, nullptr);
  GError* error = nullptr;
  // When registration fails, the listener is released and m_listener stays null, which Listening()
  // reports.
  if (atspi_event_listener_register(listener, m_type.c_str(), &error))
    m_listener = listener;
  else
    g_object_unref(listener);
  Forget(error);
}

AtspiEventRecorder::~AtspiEventRecorder() {
  // A recorder whose registration failed has nothing to deregister.
  if (!m_listener) return;
  auto* listener = static_cast<AtspiEventListener*>(m_listener);
  GError* error = nullptr;
  atspi_event_listener_deregister(listener, m_type.c_str(), &error);
  Forget(error);
  g_object_unref(listener);
}

void AtspiEventRecorder::Heard(void* raw, void* self) {
  auto* event = static_cast<AtspiEvent*>(raw);
  auto* recorder = static_cast<AtspiEventRecorder*>(self);
  // The event owns its source; the element takes a reference of its own.
  AtspiElement source(event->source ? static_cast<AtspiAccessible*>(g_object_ref(event->source)) : nullptr);
  // Role and name are read at once, while the source is still current; a null type becomes an
  // empty string.
  recorder->m_events.push_back({event->type ? event->type : "", source.Role(), source.Name(), event->detail1});
  g_boxed_free(ATSPI_TYPE_EVENT, event);  // the callback owns its copy of the event
}

// ---- the environment ----

struct AtspiEnvironment::Parts {
  std::unique_ptr<SessionBus> bus;
  // Set only after atspi_init succeeded, so the destructor calls atspi_exit only then.
  bool atspiUp = false;
};

// The static initializer runs once per process: on failure environment stays null for good,
// problem keeps the first reason, and later calls repeat that reason without retrying.
AtspiEnvironment* AtspiEnvironment::Get(std::string* whyNot) {
  static std::string problem;
  static std::unique_ptr<AtspiEnvironment> environment = [] {
    std::unique_ptr<AtspiEnvironment> env(new AtspiEnvironment);
    env->m_parts = std::make_unique<Parts>();
    // The X server comes first because the bus is started with its display name.
    env->m_x = XvfbSession::Start(&problem);
    if (!env->m_x) return std::unique_ptr<AtspiEnvironment>();
    env->m_parts->bus = SessionBus::Start(env->m_x->DisplayName(), &problem);
    if (!env->m_parts->bus) return std::unique_ptr<AtspiEnvironment>();
    // This process talks to the new display and buses only.
    setenv("DISPLAY", env->m_x->DisplayName().c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", env->m_parts->bus->Address().c_str(), 1);
    // Without this, atspi_init could use an accessibility bus address inherited from the outer
    // session.
    unsetenv("AT_SPI_BUS_ADDRESS");
    if (atspi_init() != 0) {
      problem = "cannot connect to the accessibility bus";
      return std::unique_ptr<AtspiEnvironment>();
    }
    env->m_parts->atspiUp = true;
    // Programs under the sanitizers answer slowly; a call waits up to 5 s.
    atspi_set_timeout(5000, 15000);
    return env;
  }();
  // whyNot is written only on failure and is left as it was on success.
  if (!environment && whyNot) *whyNot = "no accessibility environment: " + problem;
  return environment.get();
}

AtspiEnvironment::~AtspiEnvironment() {
  if (m_parts && m_parts->atspiUp) atspi_exit();
}

// The display and bus match the values set in this process; the Qt variables pick the X platform
// and turn accessibility on in the program.
std::map<std::string, std::string> AtspiEnvironment::ProgramEnvironment() const {
  return {
      {"DISPLAY", m_x->DisplayName()}, {"DBUS_SESSION_BUS_ADDRESS", m_parts->bus->Address()},
      {"QT_QPA_PLATFORM", "xcb"},      {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"},
      {"QT_ACCESSIBILITY", "1"},
  };
}

// ---- elements ----

AtspiElement::AtspiElement(AtspiAccessible* adopted) : m_node(adopted) {}

// Each copy holds a reference of its own, released by its own destructor.
AtspiElement::AtspiElement(const AtspiElement& other) : m_node(other.m_node) {
  if (m_node) g_object_ref(m_node);
}

AtspiElement& AtspiElement::operator=(const AtspiElement& other) {
  if (this != &other) {
    // The new reference is taken before the old one is dropped, so a node held by both sides is
    // never freed in between.
    if (other.m_node) g_object_ref(other.m_node);
    if (m_node) g_object_unref(m_node);
    m_node = other.m_node;
  }
  return *this;
}

AtspiElement::~AtspiElement() {
  if (m_node) g_object_unref(m_node);
}

std::string AtspiElement::Name() const {
  if (!m_node) return {};
  GError* error = nullptr;
  std::string name = Adopt(atspi_accessible_get_name(m_node, &error));
  Forget(error);
  return name;
}

std::string AtspiElement::Role() const {
  if (!m_node) return {};
  GError* error = nullptr;
  std::string role = Adopt(atspi_accessible_get_role_name(m_node, &error));
  Forget(error);
  return role;
}

std::string AtspiElement::Description() const {
  if (!m_node) return {};
  GError* error = nullptr;
  std::string text = Adopt(atspi_accessible_get_description(m_node, &error));
  Forget(error);
  return text;
}

// A child that comes back null is skipped, so an index into the result need not equal the
// accessible's child index.
std::vector<AtspiElement> AtspiElement::Children() const {
  std::vector<AtspiElement> out;
  if (!m_node) return out;
  GError* error = nullptr;
  const gint n = atspi_accessible_get_child_count(m_node, &error);
  Forget(error);
  for (gint i = 0; i < n; ++i) {
    error = nullptr;
    AtspiAccessible* child = atspi_accessible_get_child_at_index(m_node, i, &error);
    Forget(error);
    if (child) out.emplace_back(child);
  }
  return out;
}

std::string AtspiElement::Text() const {
  if (!m_node) return {};
  AtspiText* text = atspi_accessible_get_text_iface(m_node);
  if (!text) return Name();
  GError* error = nullptr;
  // An end offset of -1 asks for the text up to its end.
  std::string out = Adopt(atspi_text_get_text(text, 0, -1, &error));
  Forget(error);
  g_object_unref(text);
  return out;
}

bool AtspiElement::SetText(const std::string& value) const {
  if (!m_node) return false;
  AtspiEditableText* editable = atspi_accessible_get_editable_text_iface(m_node);
  if (!editable) return false;
  GError* error = nullptr;
  const bool ok = atspi_editable_text_set_text_contents(editable, value.c_str(), &error);
  Forget(error);
  g_object_unref(editable);
  return ok;
}

std::vector<std::string> AtspiElement::Actions() const {
  std::vector<std::string> out;
  if (!m_node) return out;
  AtspiAction* action = atspi_accessible_get_action_iface(m_node);
  if (!action) return out;
  GError* error = nullptr;
  const gint n = atspi_action_get_n_actions(action, &error);
  Forget(error);
  for (gint i = 0; i < n; ++i) {
    error = nullptr;
    out.push_back(Adopt(atspi_action_get_action_name(action, i, &error)));
    Forget(error);
  }
  g_object_unref(action);
  return out;
}

// Names match ASCII case-insensitively and an empty name takes the first action: with actions
// {"Press", "SetFocus"}, "press" gives index 0. A null element has no actions and returns false.
bool AtspiElement::DoAction(const std::string& name) const {
  const std::vector<std::string> names = Actions();
  gint index = -1;
  for (size_t i = 0; i < names.size(); ++i) {
    if (name.empty() || g_ascii_strcasecmp(names[i].c_str(), name.c_str()) == 0) {
      index = static_cast<gint>(i);
      break;
    }
  }
  if (index < 0) return false;
  AtspiAction* action = atspi_accessible_get_action_iface(m_node);
  if (!action) return false;
  GError* error = nullptr;
  const bool ok = atspi_action_do_action(action, index, &error);
  Forget(error);
  g_object_unref(action);
  return ok;
}

// The outputs are written only on success; the rectangle is in screen coordinates and freed with
// g_free.
bool AtspiElement::Extents(int* x, int* y, int* width, int* height) const {
  if (!m_node) return false;
  AtspiComponent* component = atspi_accessible_get_component_iface(m_node);
  if (!component) return false;
  GError* error = nullptr;
  AtspiRect* rect = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, &error);
  Forget(error);
  g_object_unref(component);
  if (!rect) return false;
  *x = rect->x;
  *y = rect->y;
  *width = rect->width;
  *height = rect->height;
  g_free(rect);
  return true;
}

// The click lands at the rectangle's integer middle: x 100, y 40, width 81, height 25 gives (140,
// 52). A zero-sized rectangle returns false without clicking.
bool AtspiElement::Click() const {
  int x = 0, y = 0, w = 0, h = 0;
  AtspiEnvironment* env = AtspiEnvironment::Get();
  if (!env || !Extents(&x, &y, &w, &h) || w <= 0 || h <= 0) return false;
  env->X().Click(x + w / 2, y + h / 2);
  return true;
}

bool AtspiElement::GrabFocus() const {
  if (!m_node) return false;
  AtspiComponent* component = atspi_accessible_get_component_iface(m_node);
  if (!component) return false;
  GError* error = nullptr;
  const bool ok = atspi_component_grab_focus(component, &error);
  Forget(error);
  g_object_unref(component);
  return ok;
}

// The state is compared by its enum nick, so callers pass names such as "focused", not enum
// constants.
bool AtspiElement::HasState(const std::string& state) const {
  if (!m_node) return false;
  AtspiStateSet* set = atspi_accessible_get_state_set(m_node);
  if (!set) return false;
  GArray* states = atspi_state_set_get_states(set);
  bool found = false;
  for (guint i = 0; states && i < states->len && !found; ++i)
    found = StateNick(g_array_index(states, AtspiStateType, i)) == state;
  if (states) g_array_free(states, TRUE);
  g_object_unref(set);
  return found;
}

// Pre-order search: each child is tested before its own subtree and before later siblings, and
// this element itself is never tested.
AtspiElement AtspiElement::FindDescendant(const std::string& role, const std::string& name) const {
  for (const AtspiElement& child : Children()) {
    if (child.Role() == role && child.Name() == name) return child;
    if (AtspiElement found = child.FindDescendant(role, name)) return found;
  }
  return {};
}

std::string AtspiElement::Dump(int depth) const {
  // Two spaces of indent per level; below depth 12 children are left out, bounding the size of
  // failure messages.
  std::string out = std::string(static_cast<size_t>(depth) * 2, ' ') + Role() + " \"" + Name() + "\"\n";
  if (depth < 12)
    for (const AtspiElement& child : Children()) out += child.Dump(depth + 1);
  return out;
}

// ---- programs ----

std::unique_ptr<AtspiApp> AtspiApp::Launch(const std::vector<std::string>& argv,
                                           const std::map<std::string, std::string>& env, std::string* whyNot) {
  // The environment is started before the program, since its variables come from it.
  AtspiEnvironment* environment = AtspiEnvironment::Get(whyNot);
  if (!environment) return nullptr;
  std::unique_ptr<AtspiApp> app(new AtspiApp);
  ChildProcess::Options options;
  options.argv = argv;
  options.env = environment->ProgramEnvironment();
  // The caller's values override the environment's variables of the same name.
  for (const auto& [name, value] : env) options.env[name] = value;
  options.unsetEnv = {"AT_SPI_BUS_ADDRESS"};
  options.quiet = false;  // its complaints belong in the test's output
  if (!app->m_process.Start(options)) {
    if (whyNot) *whyNot = app->m_process.Error();
    return nullptr;
  }
  return app;
}

AtspiApp::~AtspiApp() { m_process.Stop(); }

bool AtspiApp::WaitForApplication(const std::string& name, std::string* whyNot, int limitMs) {
  // With caching off, each poll asks for the desktop's current children instead of remembered
  // ones.
  AtspiElement desktop(atspi_get_desktop(0));
  atspi_accessible_set_cache_mask(desktop.Raw(), ATSPI_CACHE_NONE);
  const bool found = PollUntil(
      [&] {
        // A program that ended stops the poll at once; m_application stays empty, so the result is
        // false.
        if (!m_process.Running()) return true;
        for (const AtspiElement& app : desktop.Children()) {
          if (app.Name() != name) continue;
          atspi_accessible_set_cache_mask(app.Raw(), ATSPI_CACHE_NONE);
          m_application = app;
          return true;
        }
        return false;
      },
      limitMs);
  if (found && m_application) return true;
  if (whyNot) {
    if (!m_process.Running())
      *whyNot = "the program ended before " + name + " showed on the accessibility desktop";
    else {
      *whyNot = "no application named " + name + " within " + std::to_string(limitMs) + " ms; the desktop has:\n";
      for (const AtspiElement& app : desktop.Children()) *whyNot += "  " + app.Name() + "\n";
    }
  }
  return false;
}

AtspiElement AtspiApp::Find(const std::string& role, const std::string& name, std::string* whyNot, int limitMs) {
  AtspiElement found;
  // found keeps the last search's result, which is empty when the time runs out.
  PollUntil([&] { return bool(found = m_application.FindDescendant(role, name)); }, limitMs);
  if (!found && whyNot)
    *whyNot = "no " + role + " \"" + name + "\" within " + std::to_string(limitMs) + " ms; the tree:\n" +
              m_application.Dump();
  return found;
}

std::optional<int> AtspiApp::WaitForExit(int limitMs) {
  PollUntil([&] { return !m_process.Running(); }, limitMs);
  // The poll's outcome is not checked; the recorded status alone tells the caller whether the
  // program ended.
  return m_process.WaitStatus();
}

}  // namespace testsupport
