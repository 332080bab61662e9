/*
 * Clears the response before sending the information command, then judges the answer with
 * CommandSucceeded on its status byte.
 */
#include "solva_cli/device_information.h"

#include "solva_cli/command_result.h"

namespace solva_cli {

bool ReadDeviceInformation(chip::HidInterfaceList devices, chip::ConfigResponse& response) {
  response.fill(0);
  const int result = chip::solva_get_info(devices, response.data());
  return CommandSucceeded(result, response[chip::RESPONSE_STATUS]);
}

}  // namespace solva_cli
