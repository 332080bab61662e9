// The in-process simulated chip as the process's HID platform, with a count of
// the handles open, for as long as the object lives; the platform before it
// comes back when it goes. Fixtures derive from it first, so the chip is there
// before anything of the editor is made and stays until all of it is gone.
#pragma once

#include <memory>

#include "chipsim/simulation.h"
#include "platform/hid/simulated/simulated_platform.h"
#include "support/handle_counting_platform.h"

namespace devtest {

struct SimulatedChipPlatform {
  SimulatedChipPlatform() {
    auto platform = std::make_unique<test::HandleCountingPlatform>(hid::makeSimulatedPlatform(sim));
    counting = platform.get();
    previous = hid::setPlatform(std::move(platform));
  }
  ~SimulatedChipPlatform() { hid::setPlatform(std::move(previous)); }
  SimulatedChipPlatform(const SimulatedChipPlatform&) = delete;
  SimulatedChipPlatform& operator=(const SimulatedChipPlatform&) = delete;

  std::shared_ptr<chipsim::Simulation> sim = std::make_shared<chipsim::Simulation>();
  test::HandleCountingPlatform* counting = nullptr;
  std::unique_ptr<hid::Platform> previous;
};

}  // namespace devtest
