// The programming run ("-f"): reads a project file, erases the one chip
// with the "-p" PIN and writes the whole configuration into it.
#pragma once

#include "chip/settings.h"

namespace solva_cli {

// 0 after a complete run (logged with "-l"); 8 or 256 for the file, 1 with
// no chip, 2 with more than one, 4 at the first command that failed.
int RunProgramming(const chip::Pin& pin);

}  // namespace solva_cli
