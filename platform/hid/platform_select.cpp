// The process-wide HID platform: chosen once, on first use.
#include <cstdlib>
#include <utility>

#include "platform/hid/backends.h"
#include "platform/hid/hid_platform.h"

namespace hid {
namespace {

// A function-local static is built at first call, whatever the order of static initialisation.
std::unique_ptr<Platform>& current() {
  static std::unique_ptr<Platform> instance;
  return instance;
}

std::unique_ptr<Platform> makeFromEnvironment() {
  const char* stateFile = std::getenv("SOLVA_HID_SIM");
  // A non-empty SOLVA_HID_SIM names the state file of a simulated platform; unset or empty selects
  // hidraw.
  if (stateFile != nullptr && *stateFile != '\0') return makeSimulatedPlatform(stateFile);
  return makeHidrawPlatform();
}

}  // namespace

Platform& platform() {
  auto& instance = current();
  if (!instance) instance = makeFromEnvironment();
  return *instance;
}

// The previous platform (possibly null) is returned so that it can be restored; a null replacement
// makes the next platform() call build one again.
std::unique_ptr<Platform> setPlatform(std::unique_ptr<Platform> replacement) {
  return std::exchange(current(), std::move(replacement));
}

}  // namespace hid
