// The exit codes of solva_cli, as its usage text lists them.
//
// Inside the program the codes keep their logical values (0 to 256). A Linux
// process status keeps only 8 bits, so 256 would leave the process as 0
// (success); ProcessExitStatus turns it into 255 at the very end.
#pragma once

namespace solva_cli {

inline constexpr int CODE_SUCCESS = 0;
inline constexpr int CODE_NO_SOLVA = 1;
inline constexpr int CODE_TOO_MANY_SOLVA = 2;
inline constexpr int CODE_READ_WRITE_ERROR = 4;
inline constexpr int CODE_FILE_NOT_FOUND = 8;
inline constexpr int CODE_ARGUMENT_ERROR = 16;
inline constexpr int CODE_PIN_ERROR = 64;
inline constexpr int CODE_FILE_CONTENT_ERROR = 256;

// The status the process ends with for a logical code.
constexpr int ProcessExitStatus(int code) { return code == CODE_FILE_CONTENT_ERROR ? 255 : code; }

}  // namespace solva_cli
