// The option state of solva_cli and the walk over its arguments.
#pragma once

#include <cstdint>
#include <string>

#include "chip/settings.h"

namespace solva_cli {

class CLogFile;

// Written while the arguments are parsed, only read afterwards.
struct CliOptions {
  bool help = false;
  bool info = false;
  bool clear = false;
  bool verbose = false;
  bool fileOption = false;
  std::string fileName;
  bool pinValid = false;
  bool logEnabled = false;
  std::string logFileName;
};

// The program-wide option state.
extern CliOptions theCliOptions;

// Walks argv[1] to argv[argc - 1]: flag options set their fields, values
// are taken for the last option. A "-l" value opens logFile at once; a "-p"
// value of 16 hex digits replaces pin (8 bytes) and sets pinValid, any other
// "-p" value leaves both as they were.
void ParseArguments(int argc, const char* const* argv, CliOptions& options, chip::Pin& pin, CLogFile& logFile);

}  // namespace solva_cli
