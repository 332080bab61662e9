// Loading and saving the state file.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "chipsim/state_file.h"

namespace chipsim {
namespace {

std::string systemError(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

}  // namespace

bool loadStateFile(const std::string& path, State& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (errno != ENOENT) {
      error = systemError("cannot read", path);
      return false;
    }
    State fresh = defaultState();
    if (!saveStateFile(path, fresh, error)) return false;
    out = std::move(fresh);
    return true;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    error = systemError("cannot read", path);
    return false;
  }
  ParsedState parsed = parseStateText(text.str());
  if (!parsed.errors.empty()) {
    error = path + ": " + parsed.errors.front();
    for (std::size_t i = 1; i < parsed.errors.size(); ++i) error += "\n" + path + ": " + parsed.errors[i];
    return false;
  }
  out = std::move(parsed.state);
  return true;
}

bool saveStateFile(const std::string& path, const State& state, std::string& error) {
  // A temporary file of this save's own beside the state file, renamed over
  // it: a reader sees the old file or the new one whole, and two programs
  // saving at once never write into one temporary file.
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    error = systemError("cannot write", temporary);
    return false;
  }
  const std::string text = formatStateText(state);
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n <= 0) break;
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  if (left > 0 || ::fchmod(fd, 0644) != 0 || ::close(fd) != 0) {
    error = systemError("cannot write", temporary);
    if (left > 0) ::close(fd);
    std::remove(temporary.c_str());
    return false;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    error = systemError("cannot replace", path);
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace chipsim
