/*
 * Checks the two hex texts before a save and turns ProjectValues into the file's bytes by copying
 * them into chip::ProjectFile, whose project_file_bytes lays out the lines.
 */
#include "solva_editor/project/project_writer.h"

#include <algorithm>

#include "solva_editor/text/hex_field.h"

namespace {

std::optional<QString> FieldError(const QString& text, int fieldBytes, const QString& field) {
  // CheckHexField gives a problem only when the text cannot be used; no problem means no message.
  if (!CheckHexField(text, fieldBytes)) return std::nullopt;
  return HexFieldErrorText(field, fieldBytes) + QStringLiteral("\nThe project was not saved.");
}

}  // namespace

BYTE ProjectIndexByte(int index) { return static_cast<BYTE>(index & 0xFF); }

std::optional<QString> ProjectTextError(const ProjectValues& values) {
  // Lengths are hex digits, halved to bytes; HexFieldErrorText doubles them back, so the message
  // says 16.
  if (auto error = FieldError(values.newPinText, chip::PROJECT_NEW_PIN_LENGTH / 2, QStringLiteral("New PIN:")))
    return error;
  return FieldError(values.customDataText, chip::PROJECT_CUSTOM_DATA_LENGTH / 2, QStringLiteral("Custom data"));
}

// The texts are copied unchecked; ProjectTextError is the check for them.
QByteArray ProjectFileBytes(const ProjectValues& values) {
  chip::ProjectFile file;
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
