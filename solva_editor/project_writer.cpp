/*
 * Checks the New PIN and custom-data texts before a save and turns ProjectValues into the file's
 * bytes, copying each value into chip::ProjectFile for project_file_bytes to lay out.
 */
#include "solva_editor/project_writer.h"

#include <algorithm>

#include "solva_editor/hex_edit.h"

namespace {

std::optional<QString> FieldError(const QString& text, qsizetype maxDigits, const QString& field) {
  // maxDigits counts hex digits, not bytes, and appears unchanged in the message.
  if (IsAllHex(text) && text.size() <= maxDigits) return std::nullopt;
  return QStringLiteral("The field \"%1\" may hold only hex digits (0-9, A-F), at most %2 of them.\n"
                        "The project was not saved.")
      .arg(field)
      .arg(maxDigits);
}

}  // namespace

// -1, a list with no selection, becomes 0xFF.
BYTE ProjectIndexByte(int index) { return static_cast<BYTE>(index & 0xFF); }

std::optional<QString> ProjectTextError(const ProjectValues& values) {
  // The lengths are passed as digit counts, not halved.
  if (auto error = FieldError(values.newPinText, chip::PROJECT_NEW_PIN_LENGTH, QStringLiteral("New PIN:")))
    return error;
  return FieldError(values.customDataText, chip::PROJECT_CUSTOM_DATA_LENGTH, QStringLiteral("Custom data"));
}

QByteArray ProjectFileBytes(const ProjectValues& values) {
  chip::ProjectFile file;
  // toStdString gives the texts as UTF-8.
  file.newPinText = values.newPinText.toStdString();
  file.customDataText = values.customDataText.toStdString();
  file.lockKeys = values.lockKeys;
  file.mouse = values.mouse;
  file.dimLed = values.dimLed;
  file.ledOutputs = values.ledOutputs;
  file.lockOption = values.lockModeIndex;
  file.image = values.image;
  file.debounceIndex = values.debounceIndex;
  const std::string bytes = chip::project_file_bytes(file);
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
