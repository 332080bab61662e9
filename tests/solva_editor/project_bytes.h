// Project-file bytes built in the tests from the format's rules: each line's
// characters as UTF-16LE code units, each line ended by 0A 00.
#pragma once

#include <QByteArray>
#include <QString>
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
  std::vector<QString> lines = {QStringLiteral("3A5C7E91B2D4068A"), QString(32, u'F'), QStringLiteral("00"),
                                QStringLiteral("ff003cb91e0a000305080a0d0f1214ff"), QString(32, u'0'),
                                QString(16, u'f'), QStringLiteral("00")};
  for (int n = 0; n < 248; ++n) lines.push_back(QString(64, u'f'));
  lines.push_back(QStringLiteral("02"));
  return lines;
}

}  // namespace edtest
