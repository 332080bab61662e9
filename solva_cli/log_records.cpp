/*
 * Builds the semicolon-separated records of successful runs and writes them, time-stamped, as
 * single lines to theLogFile. GetDeviceTag queries the chip once for serial and revision, and
 * EraseRecord and WriteRecord wrap that tag. WriteLogLine checks the -l option and the open state
 * before appending.
 */
#include "solva_cli/log_records.h"

#include <cstring>

#include "chip/config_commands.h"
#include "platform/file/escaped_text.h"
#include "solva_cli/cli_options.h"
#include "solva_cli/console_lines.h"
#include "solva_cli/device_information.h"
#include "solva_cli/log_file.h"
#include "solva_cli/serial_number.h"

namespace solva_cli {

std::string LogTimestamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[64];
  // strftime returns 0 when the text does not fit the 64 bytes, which gives an empty stamp; with a
  // four-digit year the format takes 19 characters.
  const std::size_t length = std::strftime(text, sizeof text, "%d.%m.%Y %H:%M:%S", &local);
  return std::string(text, length);
}

void WriteLogLine(const std::string& record) {
  if (!theCliOptions.logEnabled || record.empty()) return;
  if (!theLogFile.IsOpen()) return;
  std::string line;
  if (theLogFile.Timestamp()) line = LogTimestamp(std::time(nullptr)) + ": ";
  line += record;
  line += "\n";
  // A refusal on a stream that could not be opened leaves WriteError at 0 and prints nothing; a
  // failed write sets it and prints that the record is lost.
  if (!theLogFile.Append(line, [] { ReportLockedLog(theLogFile); }) && theLogFile.WriteError() != 0) {
    PrintStandardError("solva_cli: cannot write to the log file " + files::escapedText(theLogFile.FilePath()) + ": " +
                       std::strerror(theLogFile.WriteError()) + "; the record of this run is lost");
  }
}

std::string RecordValue(const std::string& value) { return files::escapedText(value, ";"); }

std::string GetDeviceTag(chip::HidInterfaceList devices) {
  chip::ConfigResponse response{};
  if (!ReadDeviceInformation(devices, response)) return "";
  return "SN=" + SerialText(response.data(), HexCase::Upper) + ";" + "REV=" + RevisionText(devices, HexCase::Upper);
}

std::string EraseRecord(const std::string& tag) { return std::string("CMD=erase;") + "STATE=success;" + tag + ";"; }

std::string WriteRecord(const std::string& tag, const std::string& fileName) {
  // A path may hold any byte but NUL: escaped, a line feed or a ";" in it
  // cannot end the record or its field early and add a made-up one.
  return std::string("CMD=write;") + "STATE=success;" + tag + ";" + "FILE=" + RecordValue(fileName) + ";";
}

}  // namespace solva_cli
