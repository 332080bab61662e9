/*
 * Reads the chip's information answer once and prints fields taken at fixed offsets from it, plus
 * the revision from a separate version query. RunInformation opens the devices, refuses when none
 * was found, and hands the list to PrintDeviceInfo. The OpenedDevices destructor closes the
 * handles on every return after the search.
 */
#include "solva_cli/information_run.h"

#include <string>

#include "chip/config_commands.h"
#include "solva_cli/console_lines.h"
#include "solva_cli/device_information.h"
#include "solva_cli/exit_codes.h"
#include "solva_cli/opened_devices.h"
#include "solva_cli/serial_number.h"

namespace solva_cli {

int PrintDeviceInfo(chip::HidInterfaceList devices) {
  chip::ConfigResponse response{};
  if (!ReadDeviceInformation(devices, response)) return CODE_READ_WRITE_ERROR;

  const std::uint8_t* lock = response.data() + chip::INFO_LOCK_STATE;
  const std::uint8_t* counter = response.data() + chip::INFO_ERASE_COUNTER;
  PrintLine("Custom Data = " +
            HexText(response.data() + chip::INFO_CUSTOM_DATA, chip::CUSTOM_DATA_SIZE, HexCase::Lower));
  // Both lock bytes must be 0xFF to print open; any other pair counts as locked.
  PrintLine(lock[0] == 0xFF && lock[1] == 0xFF ? "Lock status = open" : "Lock status = locked");
  // The erase counter is little-endian: bytes 0x34, 0x12 print 4660.
  PrintLine("Erase count = " + std::to_string(counter[0] | (counter[1] << 8)));
  PrintLine("Serial = " + SerialText(response.data(), HexCase::Lower));
  PrintLine("Revision = " + RevisionText(devices, HexCase::Lower));
  return CODE_SUCCESS;
}

int RunInformation() {
  OpenedDevices devices;
  if (devices.ChipCount() <= 0) {
    devices.Close();
    PrintError("Error: No SOLVA found on system", CODE_NO_SOLVA);
    return CODE_NO_SOLVA;
  }
  if (PrintDeviceInfo(devices.List()) != 0) {
    PrintError("Error: Can not get device information of SOLVA", CODE_READ_WRITE_ERROR);
    return CODE_READ_WRITE_ERROR;
  }
  return CODE_SUCCESS;
}

}  // namespace solva_cli
