// The state file: a text form of a whole simulation (docs/simulated-chip.md
// describes it key by key).
#pragma once

#include <string>
#include <vector>

#include "chipsim/state.h"

namespace chipsim {

struct ParsedState {
  State state;
  // One text per malformed line, "line N: ..."; the state is only
  // meaningful when there are none.
  std::vector<std::string> errors;
};

ParsedState parseStateText(const std::string& text);
std::string formatStateText(const State& state);

// Reads the state file at `path`; a missing file is first created with
// defaultState(). False, with the reason in `error`, when the file cannot
// be read or created or is malformed.
bool loadStateFile(const std::string& path, State& out, std::string& error);
// Writes the file whole (through a temporary file beside it, renamed over it).
bool saveStateFile(const std::string& path, const State& state, std::string& error);

}  // namespace chipsim
