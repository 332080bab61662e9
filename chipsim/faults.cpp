/*
 * Matches a configuration report against a chip's faults in list order; findFault returns the
 * first that fits, so an earlier fault hides a later one with a matching trigger.
 */
#include "chipsim/faults.h"

#include "chipsim/commands.h"

namespace chipsim {
namespace {

bool meets(const Fault& fault, const std::uint8_t* report, std::uint32_t reportNumber) {
  const std::uint8_t command = report[kCommandOffset];
  switch (fault.trigger) {
    case Fault::Trigger::Report:
      return fault.number == reportNumber;
    case Fault::Trigger::Command:
      return fault.number == command;
    case Fault::Trigger::Block:
      // Block faults only fit read and write commands, whose byte 2 holds the block number.
      return (command == kReadBlock || command == kWriteBlock) && fault.number == report[kParamOffset];
  }
  return false;
}

}  // namespace

const Fault* findFault(const Chip& chip, const std::uint8_t* report, std::uint32_t reportNumber) {
  for (const Fault& fault : chip.faults) {
    if (meets(fault, report, reportNumber)) return &fault;
  }
  return nullptr;
}

}  // namespace chipsim
