// The records that successful runs append to the log file.
#pragma once

#include <ctime>
#include <string>

#include "chip/hid_records.h"

namespace solva_cli {

// The local time as "%d.%m.%Y %H:%M:%S".
std::string LogTimestamp(std::time_t when);

// A value as a record carries it: every control character (below 0x20, and
// 0x7F), the backslash and ";" as "\x" and two upper-case hex digits, so a
// record is always one line, no value can end its field early and add one,
// and the value can be read back. Other bytes stay as they are.
std::string RecordValue(const std::string& value);

// Appends the time stamp, ": ", the record and a line feed to theLogFile as
// one whole line or not at all (CLogFile::Append), when "-l" was given, the
// record is not empty and the log was opened. A write that fails is told in
// one line on standard error, and so is a wait of a second for a log that
// another program holds locked.
void WriteLogLine(const std::string& record);

// "SN=" and the serial number as 8 upper-case hex digits, ";REV=" and the
// version number as 4; empty when the chip does not answer the
// information command or answers it with a nonzero status.
std::string GetDeviceTag(chip::HidInterfaceList devices);

// "CMD=erase;STATE=success;" tag ";"
std::string EraseRecord(const std::string& tag);
// "CMD=write;STATE=success;" tag ";FILE=" fileName (as RecordValue writes
// it) ";"
std::string WriteRecord(const std::string& tag, const std::string& fileName);

}  // namespace solva_cli
