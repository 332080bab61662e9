// Writing a project file from the editor's values.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "solva_editor/project/project_values.h"

// A list index as the file stores it: its low 8 bits, so a list with no
// selection (-1) is written "ff".
BYTE ProjectIndexByte(int index);

// The message that refuses a save: the "New PIN:" or custom-data text holds a
// character that is not a hex digit or more digits than its field takes (16
// and 32). Such text would shift or corrupt the lines of the file. Nothing when
// the texts may be written; empty texts may.
std::optional<QString> ProjectTextError(const ProjectValues& values);

// The whole file: 256 lines of UTF-16LE text, each ended by one line feed.
QByteArray ProjectFileBytes(const ProjectValues& values);
