// solva_cli: programs a project file into the connected chip, erases it or
// prints its information.
#include "solva_cli/exit_codes.h"
#include "solva_cli/solva_cli_main.h"

int main(int argc, char** argv) { return solva_cli::ProcessExitStatus(solva_cli::SolvaCliMain(argc, argv)); }
