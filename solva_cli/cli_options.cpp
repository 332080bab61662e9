#include "solva_cli/cli_options.h"

#include "solva_cli/log_file.h"
#include "solva_cli/string_to_bytes.h"

namespace solva_cli {

CliOptions theCliOptions;

namespace {

// A value must be at least this long to be taken as a file name.
constexpr std::size_t kMinNameLength = 2;
constexpr std::size_t kPinTextLength = 16;

void takeFlag(const std::string& option, CliOptions& options) {
  if (option == "-h")
    options.help = true;
  else if (option == "-v")
    options.verbose = true;
  else if (option == "-i")
    options.info = true;
  else if (option == "-c")
    options.clear = true;
  else if (option == "-l")
    options.logEnabled = true;
  else if (option == "-f")
    options.fileOption = true;
}

void takeValue(const std::string& lastOption, const std::string& value, CliOptions& options, chip::Pin& pin,
               CLogFile& logFile) {
  if (lastOption == "-l" && value.size() >= kMinNameLength) {
    options.logEnabled = true;
    options.logFileName = value;
    logFile.LogfileOpen(options.logFileName);
  } else if (lastOption == "-f" && value.size() >= kMinNameLength) {
    options.fileName = value;
    options.fileOption = true;
  } else if (lastOption == "-p" && value.size() == kPinTextLength) {
    // Converted aside, so that a value that fails never mixes its first
    // bytes into a PIN an earlier value gave.
    chip::Pin converted{};
    if (StringToBytes(value, converted.data(), static_cast<int>(converted.size())) != 0) {
      pin = converted;
      options.pinValid = true;
    }
  }
}

}  // namespace

void ParseArguments(int argc, const char* const* argv, CliOptions& options, chip::Pin& pin, CLogFile& logFile) {
  std::string lastOption;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (!argument.empty() && argument[0] == '-') {
      lastOption = argument;
      takeFlag(argument, options);
    } else {
      takeValue(lastOption, argument, options, pin, logFile);
    }
  }
}

}  // namespace solva_cli
