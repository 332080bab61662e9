// Collects the debugger-output lines written while it lives.
#pragma once

#include <string>
#include <vector>

#include "chip/debug_output.h"

namespace test {

class DebugCapture {
 public:
  DebugCapture() {
    previous_ = chip::set_debug_sink([this](const std::string& line) { lines.push_back(line); });
  }
  ~DebugCapture() { chip::set_debug_sink(previous_); }
  std::vector<std::string> lines;

 private:
  chip::DebugSink previous_;
};

}  // namespace test
