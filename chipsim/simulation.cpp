#include "chipsim/simulation.h"

#include <algorithm>
#include <utility>

#include "chipsim/commands.h"
#include "chipsim/faults.h"

namespace chipsim {
namespace {

// Room for a whole-image transfer and its neighbours before the record of
// received reports has to grow.
constexpr std::size_t kReceivedReserve = 1024;
static_assert(kReceivedReserve <= 2 * kReceivedKept);

}  // namespace

void Simulation::InputQueue::push(const Report& report) {
  if (count == kCapacity) {
    first = (first + 1) % kCapacity;
    --count;
  }
  reports[(first + count) % kCapacity] = report;
  ++count;
}

bool Simulation::InputQueue::pop(Report& out) {
  if (count == 0) return false;
  out = reports[first];
  first = (first + 1) % kCapacity;
  --count;
  return true;
}

Simulation::Simulation() : Simulation(defaultState()) {}

Simulation::Simulation(State state) { reset(std::move(state)); }

void Simulation::reset(State state) {
  state_ = std::move(state);
  state_.received.reserve(std::max(kReceivedReserve, std::min(state_.received.size() * 2, 2 * kReceivedKept + 1)));
  inputs_.assign(state_.chips.size(), InputQueue{});
  changed_ = false;
}

bool Simulation::isConfigInterface(std::size_t chip, std::size_t interface) const {
  return state_.chips[chip].configInterface == interface;
}

// Chips may be added through state() after the simulation was built: every
// chip gets its input queue before one is used.
Simulation::InputQueue& Simulation::inputOf(std::size_t chip) {
  if (inputs_.size() < state_.chips.size()) inputs_.resize(state_.chips.size());
  return inputs_[chip];
}

bool Simulation::write(std::size_t chipIndex, std::size_t interface, const std::uint8_t* report) {
  Chip& target = state_.chips.at(chipIndex);
  changed_ = true;
  const Fault* fault = nullptr;
  if (isConfigInterface(chipIndex, interface)) {
    ++target.reportsReceived;
    fault = findFault(target, report, target.reportsReceived);
    if (fault != nullptr && fault->kind == Fault::Kind::NoWrite) return false;
  }

  ReceivedReport& record = state_.received.emplace_back();
  record.chip = chipIndex;
  record.interface = interface;
  std::copy_n(report, kReportSize, record.report.begin());
  // The record keeps up to twice what a state file keeps, so that old
  // reports leave it in batches and not one at every write.
  if (state_.received.size() > 2 * kReceivedKept) dropOldReceived(state_);
  if (!isConfigInterface(chipIndex, interface)) return true;

  Report answer;
  if (fault != nullptr) {
    if (fault->kind == Fault::Kind::Status) {
      statusAnswer(report[kCommandOffset], fault->status, answer);
      inputOf(chipIndex).push(answer);
    }
    return true;
  }
  if (runCommand(target, state_.defaultPin, report, answer)) inputOf(chipIndex).push(answer);
  return true;
}

bool Simulation::takeInput(std::size_t chipIndex, std::size_t interface, Report& out) {
  if (chipIndex >= state_.chips.size() || !isConfigInterface(chipIndex, interface)) return false;
  if (inputOf(chipIndex).pop(out)) return true;
  Chip& source = state_.chips[chipIndex];
  if (!source.matrixOn || source.matrixReports.empty()) return false;
  matrixReport(source.matrixReports.front(), out);
  source.matrixReports.pop_front();
  changed_ = true;
  return true;
}

}  // namespace chipsim
