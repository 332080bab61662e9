/*
 * Builds a simulated chip in the erased state and erases one on command; the constructor and
 * eraseMemory fill the same four memory areas with 0xFF.
 */
#include "chipsim/chip.h"

namespace chipsim {
namespace {

// Product strings of the records that are not the configuration interface.
constexpr const char* kOtherInterfaceNames[kInterfacesPerChip] = {"Keyboard",       "Mouse",      "Consumer Control",
                                                                  "System Control", "Media Keys", "Vendor"};

}  // namespace

Chip::Chip() {
  image.fill(0xFF);
  customData.fill(0xFF);
  options.fill(0xFF);
  mouse.fill(0xFF);
}

std::string Chip::productString(std::size_t index) const {
  // An override set on the record comes first, then the configuration name for the configuration
  // record, then the fixed name; the index must be below six.
  if (interfaces[index].product) return *interfaces[index].product;
  if (configInterface == index) return kConfigInterfaceName;
  return kOtherInterfaceNames[index];
}

void eraseMemory(Chip& chip, const Pin& defaultPin) {
  chip.image.fill(0xFF);
  chip.customData.fill(0xFF);
  chip.options.fill(0xFF);
  chip.mouse.fill(0xFF);
  chip.debounce = kNoDebounce;
  chip.lockState = {0xFF, 0xFF};
  chip.pin = defaultPin;
}

}  // namespace chipsim
