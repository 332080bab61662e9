// solva_cli's project-file reader on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "solva_cli/exit_codes.h"
#include "solva_cli/keytable_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto keytable = std::make_unique<solva_cli::KeytableData>();
  const int result = solva_cli::ParseKeytableText(data, size, *keytable);
  // The reader accepts a file or finds its content not valid; nothing else.
  if (result != solva_cli::CODE_SUCCESS && result != solva_cli::CODE_FILE_CONTENT_ERROR) std::abort();
  return 0;
}
