/*
 * Dispatches one run from the parsed options in a fixed priority: help, the log-name check,
 * information (unless -f is also given), the PIN check, erase, then programming.
 */
#include "solva_cli/solva_cli_main.h"

#include "chip/report_read.h"
#include "chip/settings.h"
#include "solva_cli/cli_options.h"
#include "solva_cli/console_lines.h"
#include "solva_cli/erase_run.h"
#include "solva_cli/exit_codes.h"
#include "solva_cli/information_run.h"
#include "solva_cli/log_file.h"
#include "solva_cli/programming_run.h"

namespace solva_cli {

int SolvaCliMain(int argc, const char* const* argv) {
  // Failed reads are told by the runs' own lines only.
  chip::set_read_error_line(false);
  if (argc < 2) {
    PrintUsage();
    return CODE_ARGUMENT_ERROR;
  }
  CliOptions& options = theCliOptions;
  chip::Pin pin{};
  ParseArguments(argc, argv, options, pin, theLogFile);
  // The unusable-log warning comes before help and every run, so it appears even when the run
  // itself fails.
  ReportUnusableLog(theLogFile);

  if (options.help) {
    PrintUsage();
    return CODE_SUCCESS;
  }
  if (options.logEnabled && options.logFileName.empty()) {
    PrintError("Error: No logfile selected", CODE_ARGUMENT_ERROR);
    return CODE_ARGUMENT_ERROR;
  }
  // Information needs no PIN, so it is checked before the PIN test; when -f is also given it is
  // skipped.
  if (options.info && !options.fileOption) return RunInformation();
  if (!options.pinValid) {
    PrintError("PIN code is not given, incorrect (only hex values) or out of range (16 characters required).",
               CODE_PIN_ERROR);
    return CODE_PIN_ERROR;
  }
  if (options.clear) return RunErase(pin);
  if (options.fileOption) return RunProgramming(pin);
  theLogFile.Close();
  return CODE_SUCCESS;
}

}  // namespace solva_cli
