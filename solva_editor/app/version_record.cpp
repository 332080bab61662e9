// The program's file version, as CVersionInfo finds it in the program file.
// Linked into the solva_editor program only; the build gives the number.
#include "solva_editor/app/version_info.h"

#ifndef SOLVA_EDITOR_FILE_VERSION
#error "the build defines SOLVA_EDITOR_FILE_VERSION"
#endif

extern "C" {
extern const char solva_editor_version_record[];
[[gnu::used]] const char solva_editor_version_record[] = "SOLVA_FILE_VERSION=" SOLVA_EDITOR_FILE_VERSION;
}

static_assert(sizeof("SOLVA_FILE_VERSION=") == sizeof(VERSION_RECORD_PREFIX));
