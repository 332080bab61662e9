// The state file: a text form of a whole simulation (docs/simulated-chip.md
// describes it key by key).
#pragma once

#include <cstddef>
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

// The received section takes the newest kReceivedKept reports: older lines
// are dropped and counted.
ParsedState parseStateText(const std::string& text);
// The received section holds only the newest kReceivedKept reports and the
// count of the older ones ("dropped").
std::string formatStateText(const State& state);

// A state file larger than this is not read.
inline constexpr std::size_t kMaxStateFileSize = 16 * 1024 * 1024;

// The reasons these give in `error` are lines for standard error: a file
// they name has its control characters escaped (files::escapedText).
//
// Reads the state file at `path`; a missing file is first created with
// defaultState(). False, with the reason in `error`, when the file cannot
// be read or created, is not a regular file (a folder, FIFO or device node
// is never read, and the open never waits), is larger than
// kMaxStateFileSize or is malformed.
// `text`, when given, receives the file's bytes as read.
bool loadStateFile(const std::string& path, State& out, std::string& error, std::string* text = nullptr);
// Writes the file whole, through a temporary file beside it renamed over
// it, keeping the permission bits of the file it replaces (a new file gets
// 0666 less the umask). Only a regular file or a missing one is replaced; a
// symbolic link stays and its target is replaced. On failure `reason`, when
// given, receives the errno value of the step that failed.
bool saveStateFile(const std::string& path, const State& state, std::string& error, int* reason = nullptr);
// Replaces the state file with `text` as saveStateFile does; the same text
// as read puts the same bytes back, which shows that the file can be
// replaced.
bool replaceStateFile(const std::string& path, const std::string& text, std::string& error, int* reason = nullptr);

// False, with the reason in `error`, when something other than a regular
// file (after symbolic links) is at `path`; true for a regular file and for
// nothing at all.
bool checkStatePath(const std::string& path, std::string& error);
// `path` with its symbolic links resolved, or `path` when that fails.
std::string resolveStatePath(const std::string& path);

}  // namespace chipsim
