#include "solva_cli/log_records.h"

#include <cstring>

#include "chip/config_commands.h"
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
  const std::size_t length = std::strftime(text, sizeof text, "%d.%m.%Y %H:%M:%S", &local);
  return std::string(text, length);
}

std::string LogRecordText(const std::string& record) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(record.size());
  for (const char c : record) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\\') {
      text += "\\\\";
    } else if (byte < 0x20 || byte == 0x7F) {
      text += "\\x";
      text += kDigits[byte >> 4];
      text += kDigits[byte & 0x0F];
    } else {
      text += c;
    }
  }
  return text;
}

void WriteLogLine(const std::string& record) {
  if (!theCliOptions.logEnabled || record.empty()) return;
  if (!theLogFile.IsOpen()) return;
  std::string line;
  if (theLogFile.Timestamp()) line = LogTimestamp(std::time(nullptr)) + ": ";
  // A path may hold any byte but NUL: escaped, a line feed in
  // it cannot end the record early and start a made-up one.
  line += LogRecordText(record);
  line += "\n";
  if (!theLogFile.Append(line) && theLogFile.WriteError() != 0) {
    PrintStandardError("solva_cli: cannot write to the log file " + theLogFile.FilePath() + ": " +
                       std::strerror(theLogFile.WriteError()) + "; the record of this run is lost");
  }
}

std::string GetDeviceTag(chip::HidInterfaceList devices) {
  chip::ConfigResponse response{};
  if (!ReadDeviceInformation(devices, response)) return "";
  return "SN=" + SerialText(response.data(), HexCase::Upper) + ";" + "REV=" + RevisionText(devices, HexCase::Upper);
}

std::string EraseRecord(const std::string& tag) { return std::string("CMD=erase;") + "STATE=success;" + tag + ";"; }

std::string WriteRecord(const std::string& tag, const std::string& fileName) {
  return std::string("CMD=write;") + "STATE=success;" + tag + ";" + "FILE=" + fileName + ";";
}

}  // namespace solva_cli
