// The erase run ("-c"): erases the first chip found with the "-p" PIN.
#pragma once

#include "chip/settings.h"

namespace solva_cli {

// 0 after a successful erase (logged with "-l"), 1 with no chip, 4 when
// the erase failed.
int RunErase(const chip::Pin& pin);

}  // namespace solva_cli
