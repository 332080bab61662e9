#include "solva_cli/erase_run.h"

#include <string>

#include "chip/config_commands.h"
#include "solva_cli/cli_options.h"
#include "solva_cli/command_result.h"
#include "solva_cli/console_lines.h"
#include "solva_cli/exit_codes.h"
#include "solva_cli/log_file.h"
#include "solva_cli/log_records.h"
#include "solva_cli/opened_devices.h"

namespace solva_cli {

int RunErase(const chip::Pin& pin) {
  OpenedDevices devices;
  if (devices.ChipCount() <= 0) {
    devices.Close();
    PrintError("Error: No SOLVA found on system", CODE_NO_SOLVA);
    return CODE_NO_SOLVA;
  }
  // Any number of chips will do: the commands go to the first one.
  const std::string tag = GetDeviceTag(devices.List());
  if (theCliOptions.verbose) PrintLine("Info: Erase Solvane");

  std::uint8_t status = 0;
  const int result = chip::solva_erase(devices.List(), pin.data(), status);
  // A chip that could not keep what it received fails the close.
  if (!EraseSucceeded(result, status) || !devices.Close()) {
    PrintError("Error: SOLVA can not erased.", CODE_READ_WRITE_ERROR);
    return CODE_READ_WRITE_ERROR;
  }
  if (theCliOptions.logEnabled) WriteLogLine(EraseRecord(tag));
  theLogFile.Close();
  PrintInfo("Success: SOLVA successful erased.");
  return CODE_SUCCESS;
}

}  // namespace solva_cli
