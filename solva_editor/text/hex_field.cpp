/*
 * Checks, converts and reports on fixed-size hex fields, with sizes given in bytes and messages in
 * digits.
 */
#include "solva_editor/text/hex_field.h"

#include <algorithm>

#include "solva_editor/text/number_text.h"

std::optional<HexFieldProblem> CheckHexField(const QString& text, int fieldBytes) {
  if (!IsAllHex(text)) return HexFieldProblem::NotHex;
  if (text.size() > 2 * fieldBytes) return HexFieldProblem::TooLong;
  return std::nullopt;
}

std::vector<std::uint8_t> RightAlignedHexField(const QString& text, int fieldBytes) {
  // A negative size gives an empty field.
  std::vector<std::uint8_t> field(static_cast<std::size_t>(std::max(fieldBytes, 0)), 0);
  std::vector<std::uint8_t> parsed(field.size());
  const int count = HexStringToBytes(text, parsed.data(), fieldBytes);
  // Right-aligned: "1234" in a 4-byte field gives 00 00 12 34.
  std::copy_n(parsed.begin(), count, field.end() - count);
  return field;
}

QString HexFieldErrorText(const QString& fieldName, int fieldBytes) {
  // The limit shown is in digits: a 16-byte field says 32.
  return QStringLiteral("The field \"%1\" may hold only hex digits (0-9, A-F), at most %2 of them.")
      .arg(fieldName)
      .arg(2 * fieldBytes);
}
