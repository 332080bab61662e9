// solva_cli: programs a project file into the connected chip, erases it or
// prints its information.
#include "platform/file/file_size_signal.h"
#include "solva_cli/exit_codes.h"
#include "solva_cli/solva_cli_main.h"

int main(int argc, char** argv) {
  // A log or state file past the file-size limit fails its write instead.
  files::ignoreFileSizeSignal();
  return solva_cli::ProcessExitStatus(solva_cli::SolvaCliMain(argc, argv));
}
