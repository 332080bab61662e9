// The process-wide debugger-output line sink.
//
// Lines are discarded by default. SOLVA_DEBUG_OUTPUT=- sends them to stderr,
// SOLVA_DEBUG_OUTPUT=FILE appends them to FILE, a regular file or a FIFO
// that a program reads; a target that cannot take them is told once on
// stderr and the lines are discarded. Tests capture them in-process.
#pragma once

#include <functional>
#include <string>

namespace chip {

// Writes one line (its own line end included) as one unit.
void debug_output(const std::string& line);

using DebugSink = std::function<void(const std::string&)>;
// Replaces the sink (tests); an empty function restores the environment's.
// Returns the previous capture, if any.
DebugSink set_debug_sink(DebugSink sink);

}  // namespace chip
