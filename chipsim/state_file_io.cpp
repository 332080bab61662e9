// Loading and saving the state file.
#include <cerrno>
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
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = systemError("cannot write", temporary);
      return false;
    }
    out << formatStateText(state);
    out.flush();
    if (!out) {
      error = systemError("cannot write", temporary);
      std::remove(temporary.c_str());
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    error = systemError("cannot replace", path);
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace chipsim
