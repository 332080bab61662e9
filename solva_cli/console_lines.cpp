/*
 * Builds solva_cli's console text and writes it: red ANSI error lines, progress lines with a zero
 * code, and usage text assembled from a line table with the default PIN filled in. Each writer
 * flushes at once, and PrintInfo depends on theCliOptions.verbose, which argument parsing sets.
 */
#include "solva_cli/console_lines.h"

#include <cstdio>

#include "chip/settings.h"
#include "solva_cli/cli_options.h"
#include "solva_cli/hex_text.h"

namespace solva_cli {
namespace {

// The null entry marks the slot where UsageText inserts the -p line, since that line carries the
// PIN.
const char* const kUsageLines[] = {
    "",
    "Arguments:",
    "-h    -help",
    "-v    -Verbose",
    "-i    -Print device information",
    "-c    -Clear/Erase SOLVA memory",
    nullptr,  // the -p line, which carries the default PIN
    "-f    -Set file to write into SOLVA. (f.e. 'c:\\temp\\table.solva')",
    "-l    -logfile for programming (f.e. 'c:\\temp\\solva.log')",
    "",
    "Return values (as INT)",
    "0 = Success",
    "1 = No SOLVA",
    "2 = Too many SOLVA",
    "4 = Read/Write error",
    "8 = Key table file not found",
    "16 = Argument error",
    "32 = Cancel programm",
    "64 = PIN error",
    "128 = Read/Write timeout",
    "256 = File content error",
    "",
};

std::string codeSuffix(std::uint16_t code) {
  char digits[5];
  // Four hex digits and the terminator fill the five bytes: code 4 gives "0004" and 0x1a2b gives
  // "1a2b".
  std::snprintf(digits, sizeof digits, "%04x", code);
  return std::string(". Code=0x") + digits;
}

}  // namespace

std::string ErrorLine(const std::string& text, std::uint16_t code) {
  return "\x1b[31m" + text + codeSuffix(code) + "\x1b[0m\n";
}

std::string ProgressLine(const std::string& text) { return text + codeSuffix(0) + "\n"; }

std::string UsageText() {
  // The same 8 PIN bytes appear in lower case in the example line and in upper case in the -p
  // line.
  const std::string pin = HexText(chip::DEFAULT_PIN(), 8, HexCase::Lower);
  std::string text = "\n";
  text += "Example: solva_cli.exe -f 'c:\\<path_to_file>\\<file>.solva' -p " + pin + "\n";
  for (const char* line : kUsageLines) {
    if (line == nullptr) {
      text += "-p    -Set PIN code, by default " + HexText(chip::DEFAULT_PIN(), 8, HexCase::Upper);
    } else {
      text += line;
    }
    text += "\n";
  }
  return text;
}

void WriteConsole(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

void PrintLine(const std::string& text) { WriteConsole(text + "\n"); }

void PrintStandardError(const std::string& text) {
  const std::string line = text + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

void PrintError(const std::string& text, std::uint16_t code) { WriteConsole(ErrorLine(text, code)); }

void PrintInfo(const std::string& text) {
  if (theCliOptions.verbose) WriteConsole(ProgressLine(text));
}

void PrintUsage() { WriteConsole(UsageText()); }

}  // namespace solva_cli
