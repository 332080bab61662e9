/*
 * Runs the -f path: read and check the project file, require exactly one chip, read its tag for
 * the log, then send the configuration command by command and stop at the first failure. Commands
 * before set_pin use the default PIN, since the erase resets it. The devices are closed explicitly
 * before success is reported, and only then is the log record written.
 */
#include "solva_cli/programming_run.h"

#include <array>
#include <memory>
#include <string>

#include "chip/config_commands.h"
#include "chip/device_search.h"
#include "solva_cli/cli_options.h"
#include "solva_cli/command_result.h"
#include "solva_cli/console_lines.h"
#include "solva_cli/exit_codes.h"
#include "solva_cli/keytable_reader.h"
#include "solva_cli/log_file.h"
#include "solva_cli/log_records.h"
#include "solva_cli/opened_devices.h"

namespace solva_cli {
namespace {

// Prints the message with the read/write code and returns that code, so each failing step can end
// programChip in one statement.
int fail(const char* text) {
  PrintError(text, CODE_READ_WRITE_ERROR);
  return CODE_READ_WRITE_ERROR;
}

// Sends one command (a function of the status byte it fills) and judges
// its answer once the command has returned.
template <typename Command>
bool succeeded(Command command) {
  std::uint8_t status = 0;
  const int result = command(status);
  return CommandSucceeded(result, status);
}

// Erase, image, custom data, options, pointing device, new PIN, lock and
// debounce, each only after the one before succeeded.
int programChip(const chip::HidInterfaceList& devices, const chip::Pin& pin, const KeytableData& data) {
  std::uint8_t eraseStatus = 0;
  const int erased = chip::solva_erase(devices, pin.data(), eraseStatus);
  // The erase uses the -p PIN and is judged by EraseSucceeded rather than CommandSucceeded; every
  // later step depends on it.
  if (!EraseSucceeded(erased, eraseStatus)) return fail("Error: Can not erase Solvane");

  // An erased chip has the default PIN until the new one is set.
  const std::uint8_t* pinInUse = chip::DEFAULT_PIN();
  // Blocks go out in order from 0, with block n taken at offset n * CONFIG_BLOCK_SIZE of the
  // image; the first failed block ends the run.
  for (int n = 0; n < chip::CONFIG_BLOCK_COUNT; ++n) {
    const std::uint8_t* block = data.image.data() + n * chip::CONFIG_BLOCK_SIZE;
    if (!succeeded([&](std::uint8_t& status) {
          return chip::solva_write_block(devices, static_cast<std::uint8_t>(n), pinInUse, block, status);
        }))
      return fail("Error: Fail to write keytables");
  }
  if (!succeeded([&](std::uint8_t& status) {
        return chip::solva_write_custom_data(devices, pinInUse, data.customData.data(), status);
      }))
    return fail("Error: Fail to write custom data");
  if (!succeeded([&](std::uint8_t& status) {
        return chip::solva_write_options(devices, pinInUse, data.lockKeys, data.ledOutputs.data(), data.dimLed.data(),
                                         status);
      }))
    return fail("Error: Fail to write LED data");

  // The 16 mouse bytes are copied to the front of a zero-filled payload of MOUSE_PAYLOAD_SIZE
  // bytes.
  std::array<std::uint8_t, chip::MOUSE_PAYLOAD_SIZE> mousePayload{};
  std::copy(data.mouse.begin(), data.mouse.end(), mousePayload.begin());
  if (!succeeded([&](std::uint8_t& status) {
        return chip::solva_write_mouse(devices, pinInUse, mousePayload.data(), status);
      }))
    return fail("Error: Fail to write mouse data");
  if (!succeeded([&](std::uint8_t& status) { return chip::solva_set_pin(devices, data.newPin.data(), status); }))
    return fail("Error: Fail to write new PIN");
  // Only a lockOption of exactly 1 locks, and set_lock takes the new PIN because set_pin has just
  // replaced the default.
  if (data.lockOption == 1 &&
      !succeeded([&](std::uint8_t& status) { return chip::solva_set_lock(devices, data.newPin.data(), status); }))
    return fail("Error: Fail to write LOCK");

  // A chip whose version cannot be read is taken as one without debounce.
  std::uint16_t version = 0;
  // Debounce is sent only when the version was read and reaches MIN_DEBOUNCE_VERSION; the
  // short-circuit keeps a failed read from sending anything.
  if (chip::read_version_number(devices, version) && version >= chip::MIN_DEBOUNCE_VERSION &&
      !succeeded([&](std::uint8_t& status) {
        return chip::solva_write_debounce(devices, pinInUse, data.debounceIndex, status);
      }))
    return fail("Error: Fail to write debounce");
  return CODE_SUCCESS;
}

}  // namespace

int RunProgramming(const chip::Pin& pin) {
  const std::string& fileName = theCliOptions.fileName;
  if (fileName.empty()) {
    PrintError("Error: No solva file selected", CODE_FILE_NOT_FOUND);
    return CODE_FILE_NOT_FOUND;
  }
  // The file is read and checked in full before any device is opened, so a bad file never reaches
  // the chip.
  const auto data = std::make_unique<KeytableData>();
  switch (ReadKeytableFile(fileName, *data)) {
    case CODE_SUCCESS:
      break;
    case CODE_FILE_NOT_FOUND:
      PrintError("Error: No file to programm", CODE_FILE_NOT_FOUND);
      return CODE_FILE_NOT_FOUND;
    default:
      PrintError("Error: File content not correct", CODE_FILE_CONTENT_ERROR);
      return CODE_FILE_CONTENT_ERROR;
  }

  OpenedDevices devices;
  if (devices.ChipCount() <= 0) {
    PrintError("Error: No SOLVA found on system", CODE_NO_SOLVA);
    return CODE_NO_SOLVA;
  }
  if (devices.ChipCount() > 1) {
    PrintError("Error: More than on SOLVA detected.", CODE_TOO_MANY_SOLVA);
    return CODE_TOO_MANY_SOLVA;
  }
  // The tag is read before programming and is empty when the chip does not answer; the record then
  // carries an empty field in its place.
  const std::string tag = GetDeviceTag(devices.List());
  PrintInfo("Start programming SOLVA");
  PrintInfo("Erase SOLVA");
  const int result = programChip(devices.List(), pin, *data);
  if (result != CODE_SUCCESS) return result;
  // A chip that could not keep what it received fails the close.
  if (!devices.Close()) return fail("Error: Fail to write keytables");

  PrintInfo("Success: Write complete");
  // The log line follows a successful close only, so a chip that failed to keep the data is never
  // recorded as written.
  if (theCliOptions.logEnabled) WriteLogLine(WriteRecord(tag, fileName));
  theLogFile.Close();
  return CODE_SUCCESS;
}

}  // namespace solva_cli
