// Reading a project file into the editor's values. Content is never refused:
// a missing or malformed line falls back to empty text, zero bytes or, for
// the debounce choice, index 2.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "solva_editor/project/project_values.h"

// The most data lines a file gives; later ones are ignored.
inline constexpr int kProjectMaxDataLines = 256;

// The data lines of the file: its bytes are UTF-16LE code units; a line ends
// at a line feed, which is dropped with a carriage return just before it; a
// byte-order mark at the start is dropped; lines that begin with "#" are
// comments and skipped. At most kProjectMaxDataLines are kept.
std::vector<QString> ProjectDataLines(const QByteArray& bytes);

// A number line: leading white space, an optional sign, an optional 0x, then
// hex digits up to the first other character; 0 without digits; a value
// beyond the 32-bit range gives the largest or smallest 32-bit value.
std::int32_t ProjectHexNumber(const QString& line);

// The values of a file.
ProjectValues ReadProjectValues(const QByteArray& bytes);

// The bytes of the project file at path, read as every file from outside is
// read: only a regular file, opened without waiting (a FIFO without a
// writer, a device), and none larger than a project can be. Nothing, with
// the reason in `why` ("Not a regular file", the system's text of the
// error), when the file is refused; `missing` tells that nothing is there.
std::optional<QByteArray> ReadProjectFile(const QString& path, QString& why, bool* missing = nullptr);

// The text of the "Error" box for a project file that was refused: the
// file and why.
QString ProjectFileRefusedText(const QString& path, const QString& why);
