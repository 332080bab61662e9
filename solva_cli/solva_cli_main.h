// The program entry of solva_cli as a function, so that tests can call it.
#pragma once

namespace solva_cli {

// Parses the arguments into theCliOptions, then runs at most one of the
// information, erase and programming runs. Returns the logical exit code
// (0 to 256); ProcessExitStatus makes it a process status.
int SolvaCliMain(int argc, const char* const* argv);

}  // namespace solva_cli
