// The usage text as the programmer must print it, line by line, with the
// built-in default PIN.
#pragma once

#include <string>

namespace cli_test {

// Builds the whole usage text as one string, so a test can compare the program's output byte for
// byte. The -p line must name the built-in default PIN.
inline std::string expectedUsage() {
  const char* lines[] = {
      "",
      "Example: solva_cli.exe -f 'c:\\<path_to_file>\\<file>.solva' -p 3a5c7e91b2d4068a",
      "",
      "Arguments:",
      "-h    -help",
      "-v    -Verbose",
      "-i    -Print device information",
      "-c    -Clear/Erase SOLVA memory",
      "-p    -Set PIN code, by default 3A5C7E91B2D4068A",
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
  std::string expected;
  // Every entry gets its own line feed, the empty ones included. The text therefore opens with an
  // empty line and ends with "\n\n".
  for (const char* line : lines) expected += std::string(line) + "\n";
  return expected;
}

}  // namespace cli_test
