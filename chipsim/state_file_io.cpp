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

bool loadStateFile(const std::string& path, State& out, std::string& error, std::string* text) {
  const files::BoundedRead file = files::readRegularFile(path, kMaxStateFileSize);
  if (file.outcome == files::ReadOutcome::Missing) {
    State fresh = defaultState();
    const std::string created = formatStateText(fresh);
    if (!replaceStateFile(path, created, error)) return false;
    out = std::move(fresh);
    if (text) *text = created;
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
  if (text) *text = file.content;
  return true;
}

bool saveStateFile(const std::string& path, const State& state, std::string& error, int* reason) {
  return replaceStateFile(path, formatStateText(state), error, reason);
}

bool replaceStateFile(const std::string& path, const std::string& text, std::string& error, int* reason) {
  // A reader sees the old file or the new one whole, and two programs saving
  // at once never write into one temporary file.
  files::ReplacedFile file;
  if (file.open(path) && file.write(text) && file.commit()) return true;
  // A target that is no regular file has no errno of its own.
  if (reason) *reason = file.error() != 0 ? file.error() : EIO;
  const std::string why = std::strerror(file.error());
  switch (file.failedStep()) {
    case files::ReplacedFile::Step::NotRegular:
      error = shown(path) + " is not a regular file; not written";
      break;
    case files::ReplacedFile::Step::Examine:
      error = "cannot examine " + shown(path) + ": " + why;
      break;
    case files::ReplacedFile::Step::NotWritable:
      error = "cannot write " + shown(path) + ": " + why;
      break;
    case files::ReplacedFile::Step::Replace:
      error = "cannot replace " + shown(path) + ": " + why;
      break;
    case files::ReplacedFile::Step::Create:
      error = "cannot write " + shown(path) + ": no new file can be made beside it: " + why;
      break;
    default:
      error = "cannot write " + shown(path) + ": " + why;
      break;
  }
  return false;
}

}  // namespace chipsim
