// The editor's fixed-size hex fields (the two PINs and the custom data) as the
// bytes a command or a project file carries. A field's text must be hex digits
// only, and no more of them than the field's bytes take; such a text becomes
// bytes two digits per byte from its start and is right-aligned in the field,
// the leading bytes it does not cover being 0. An empty text gives all zeros.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// Why a field's text cannot be used; nullopt when it can.
enum class HexFieldProblem { NotHex, TooLong };
std::optional<HexFieldProblem> CheckHexField(const QString& text, int fieldBytes);

// The field's bytes for a text CheckHexField accepts (a longer text keeps its
// first fieldBytes bytes, a text that is not hex gives zeros).
std::vector<std::uint8_t> RightAlignedHexField(const QString& text, int fieldBytes);

// The text of the "Error" box for a field that failed CheckHexField, naming
// the field by its label.
QString HexFieldErrorText(const QString& fieldName, int fieldBytes);
