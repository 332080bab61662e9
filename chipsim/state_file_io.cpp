// Loading and saving the state file.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "chipsim/state_file.h"
#include "platform/file/bounded_read.h"
#include "platform/file/escaped_text.h"
#include "platform/file/replaced_file.h"

namespace chipsim {
namespace {

// The texts below name the file the user gave on a line of standard error:
// its control characters escaped, so that the line stays one line.
std::string shown(const std::string& path) { return files::escapedText(path); }

std::string systemError(const std::string& what, const std::string& path) {
  return what + " " + shown(path) + ": " + std::strerror(errno);
}

}  // namespace

std::string resolveStatePath(const std::string& path) { return files::resolvedPath(path); }

bool checkStatePath(const std::string& path, std::string& error) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return true;
    error = systemError("cannot examine", path);
    return false;
  }
  if (S_ISREG(info.st_mode)) return true;
  error = shown(path) + " is not a regular file";
  return false;
}

bool loadStateFile(const std::string& path, State& out, std::string& error) {
  const files::BoundedRead file = files::readRegularFile(path, kMaxStateFileSize);
  if (file.outcome == files::ReadOutcome::Missing) {
    State fresh = defaultState();
    if (!saveStateFile(path, fresh, error)) return false;
    out = std::move(fresh);
    return true;
  }
  if (file.outcome == files::ReadOutcome::Failed) {
    error = "cannot read " + shown(path) + ": " + files::readFailureText(file, kMaxStateFileSize);
    return false;
  }
  if (file.outcome != files::ReadOutcome::Read) {
    error = shown(path) + " " + files::readFailureText(file, kMaxStateFileSize);
    return false;
  }
  ParsedState parsed = parseStateText(file.content);
  if (!parsed.errors.empty()) {
    error = shown(path) + ": " + parsed.errors.front();
    for (std::size_t i = 1; i < parsed.errors.size(); ++i) error += "\n" + shown(path) + ": " + parsed.errors[i];
    return false;
  }
  out = std::move(parsed.state);
  return true;
}

bool saveStateFile(const std::string& path, const State& state, std::string& error) {
  // A reader sees the old file or the new one whole, and two programs saving
  // at once never write into one temporary file.
  files::ReplacedFile file;
  if (file.open(path) && file.write(formatStateText(state)) && file.commit()) return true;
  const std::string reason = std::strerror(file.error());
  switch (file.failedStep()) {
    case files::ReplacedFile::Step::NotRegular:
      error = shown(path) + " is not a regular file; not written";
      break;
    case files::ReplacedFile::Step::Examine:
      error = "cannot examine " + shown(path) + ": " + reason;
      break;
    case files::ReplacedFile::Step::NotWritable:
      error = "cannot write " + shown(path) + ": " + reason;
      break;
    case files::ReplacedFile::Step::Replace:
      error = "cannot replace " + shown(path) + ": " + reason;
      break;
    default:
      error = "cannot write " + shown(file.temporary()) + ": " + reason;
      break;
  }
  return false;
}

}  // namespace chipsim
