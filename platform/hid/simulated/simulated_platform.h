// The simulated HID backend over an in-process simulation.
//
// The backend lists the simulation's devices and chips as HID interfaces
// (simulated_listing.h gives the order and the paths), opens them as the
// state says, hands every report written to a chip interface to the
// simulation and answers reads from it. Time is virtual: a wait with no
// report pending returns TimedOut at once.
#pragma once

#include <memory>

#include "chipsim/simulation.h"
#include "platform/hid/hid_platform.h"

namespace hid {

// A backend over `simulation`, with no state file: nothing is loaded or
// saved. The caller keeps its own pointer to inspect the chips afterwards.
std::unique_ptr<Platform> makeSimulatedPlatform(std::shared_ptr<chipsim::Simulation> simulation);

}  // namespace hid
