// The words the state file uses for open modes, fault kinds and triggers,
// shared by its reader and its writer.
#pragma once

#include <optional>
#include <string_view>

#include "chipsim/chip.h"

namespace chipsim {

std::string_view openModeWord(OpenMode mode);
std::optional<OpenMode> parseOpenMode(std::string_view word);

std::string_view faultKindWord(Fault::Kind kind);
std::optional<Fault::Kind> parseFaultKind(std::string_view word);

std::string_view faultTriggerWord(Fault::Trigger trigger);
std::optional<Fault::Trigger> parseFaultTrigger(std::string_view word);

}  // namespace chipsim
