// Project-file bytes built in the tests from the format's rules: each line's
// characters as UTF-16LE code units, each line ended by 0A 00.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace edtest {

inline QByteArray Utf16Le(const QString& text) {
  QByteArray out;
  for (QChar c : text) {
    out += static_cast<char>(c.unicode() & 0xFF);
    out += static_cast<char>(c.unicode() >> 8);
  }
  return out;
}

// The lines joined with the given line end.
inline QByteArray FileOf(const std::vector<QString>& lines, const QString& lineEnd = QStringLiteral("\n")) {
  QByteArray out;
  for (const QString& line : lines) out += Utf16Le(line + lineEnd);
  return out;
}

// The 256 lines of a configuration right after New.
inline std::vector<QString> NewProjectLines() {
  std::vector<QString> lines = {QStringLiteral("3A5C7E91B2D4068A"),
                                QString(32, u'F'),
                                QStringLiteral("00"),
                                QStringLiteral("ff003cb91e0a000305080a0d0f1214ff"),
                                QString(32, u'0'),
                                QString(16, u'f'),
                                QStringLiteral("00")};
  for (int n = 0; n < 248; ++n) lines.push_back(QString(64, u'f'));
  lines.push_back(QStringLiteral("02"));
  return lines;
}

// The 256 lines right after start-up: as after New, but the pointing-device
// page shows its start state (function "Off", every number 0) until its
// defaults are loaded.
inline std::vector<QString> StartUpProjectLines() {
  std::vector<QString> lines = NewProjectLines();
  lines[3] = QStringLiteral("ff") + QString(28, u'0') + QStringLiteral("ff");
  return lines;
}

// The texts the tests put into "New PIN:" and the custom-data field, and the
// bytes a reader makes of them (two digits per byte, in text order).
inline const QString kEditedPinText = QStringLiteral("00112233AABBccdd");
inline const QString kEditedCustomText = QStringLiteral("0123456789abcdef0123456789ABCDEF");
inline constexpr std::array<std::uint8_t, 8> kEditedPinBytes = {0x00, 0x11, 0x22, 0x33, 0xAA, 0xBB, 0xCC, 0xDD};
inline constexpr std::array<std::uint8_t, 16> kEditedCustomBytes = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF,
                                                                    0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};

// A file's bytes ("<missing>" when it cannot be read), and a file written whole.
inline QByteArray ContentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
inline bool WriteFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

}  // namespace edtest
