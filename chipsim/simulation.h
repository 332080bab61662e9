// A running simulation: the state of every simulated chip and device, the
// reports the chips received, and the input reports waiting to be read.
//
// The HID backend calls write() for every report written to a chip
// interface and takeInput() when a read on one is waited for. Unit tests
// build one in-process:
//
//   auto sim = std::make_shared<chipsim::Simulation>(state);
//   hid::setPlatform(hid::makeSimulatedPlatform(sim));
//   ... run the code under test ...
//   sim->chip(0).image, sim->received()
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "chipsim/chip.h"
#include "chipsim/state.h"

namespace chipsim {

class Simulation {
 public:
  // One chip on pair A in the erased state.
  Simulation();
  explicit Simulation(State state);

  State& state() { return state_; }
  const State& state() const { return state_; }
  std::size_t chipCount() const { return state_.chips.size(); }
  Chip& chip(std::size_t index) { return state_.chips.at(index); }
  const Chip& chip(std::size_t index) const { return state_.chips.at(index); }
  // The reports the chips received, oldest first. Once there are more than
  // twice kReceivedKept, the oldest leave down to kReceivedKept and are
  // counted in state().receivedDropped.
  const std::vector<ReceivedReport>& received() const { return state_.received; }

  // Replaces the whole state (a reload); input not yet read is dropped.
  void reset(State state);

  // A 65-byte report written to record `interface` (0..5) of chip `chip`.
  // The report is recorded; the configuration interface carries it out and
  // queues its answer. Returns false when the chip refuses the write (a
  // no-write fault): nothing is recorded or carried out.
  bool write(std::size_t chip, std::size_t interface, const std::uint8_t* report);

  // The next input report of that interface: a queued answer, otherwise
  // the next key-matrix report while the matrix is on. False when nothing
  // is pending.
  bool takeInput(std::size_t chip, std::size_t interface, Report& out);

  // Whether the state changed since the last markSaved().
  bool changed() const { return changed_; }
  void markSaved() { changed_ = false; }

 private:
  // Answers waiting on a chip's configuration interface, oldest first. A
  // full queue drops its oldest answer, as a device's input buffer does.
  struct InputQueue {
    static constexpr std::size_t kCapacity = 32;
    std::array<Report, kCapacity> reports;
    std::size_t first = 0;
    std::size_t count = 0;
    void push(const Report& report);
    bool pop(Report& out);
  };

  bool isConfigInterface(std::size_t chip, std::size_t interface) const;
  InputQueue& inputOf(std::size_t chip);

  State state_;
  std::vector<InputQueue> inputs_;
  bool changed_ = false;
};

}  // namespace chipsim
