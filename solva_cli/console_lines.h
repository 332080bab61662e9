// The lines solva_cli writes to standard output: error lines, progress
// lines, plain lines and the usage text. Every line is flushed at once.
#pragma once

#include <cstdint>
#include <string>

namespace solva_cli {

// ESC "[31m" text ". Code=0x" and the code as four lower-case hex digits,
// ESC "[0m", newline.
std::string ErrorLine(const std::string& text, std::uint16_t code);
// text ". Code=0x0000" newline.
std::string ProgressLine(const std::string& text);
// The usage text, line by line, with the PIN an erased chip has.
std::string UsageText();

// Writes text as it stands to standard output and flushes it.
void WriteConsole(const std::string& text);
// Writes text and a newline.
void PrintLine(const std::string& text);

// Writes text and a newline to standard error: what goes wrong beside the
// run (the log file), which the run's own lines on standard output never
// tell.
void PrintStandardError(const std::string& text);

// Always shown.
void PrintError(const std::string& text, std::uint16_t code);
// Shown only with "-v".
void PrintInfo(const std::string& text);
void PrintUsage();

}  // namespace solva_cli
