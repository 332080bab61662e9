/*
 * Finds a version record by scanning a file's bytes for VERSION_RECORD_PREFIX and parsing the
 * dotted text after it into a FixedFileVersion. Load maps the file into memory, or reads it whole
 * when mapping fails. It keeps the first occurrence whose text parses. GetFileVersion formats the
 * stored words back into dotted text.
 */
#include "solva_editor/app/version_info.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string_view>

namespace {

// The longest record text after its prefix: "65535.65535.65535.65535" and the zero.
constexpr std::size_t kMaxRecordText = 24;

// applicationFilePath gives an empty string without a QCoreApplication; /proc/self/exe then names
// the running binary on Linux.
QString RunningProgramPath() {
  const QString path = QCoreApplication::applicationFilePath();
  return path.isEmpty() ? QStringLiteral("/proc/self/exe") : path;
}

}  // namespace

std::optional<FixedFileVersion> ParseVersionRecord(const char* text, std::size_t available) {
  std::array<DWORD, 4> numbers{};
  std::size_t i = 0;
  for (std::size_t part = 0; part < numbers.size(); ++part) {
    std::size_t digits = 0;
    while (i < available && text[i] >= '0' && text[i] <= '9' && digits < 5) {
      numbers[part] = numbers[part] * 10 + static_cast<DWORD>(text[i] - '0');
      ++i;
      ++digits;
    }
    // i >= available also rejects a number that runs to the end of the window, with no separator
    // left to read.
    if (digits == 0 || numbers[part] > 0xFFFF || i >= available) return std::nullopt;
    const char separator = part + 1 < numbers.size() ? '.' : '\0';
    // The first three numbers must end in '.' and the last in a zero byte; any other character
    // rejects the record.
    if (text[i++] != separator) return std::nullopt;
  }
  return FixedFileVersion{(numbers[0] << 16) | numbers[1], (numbers[2] << 16) | numbers[3]};
}

CVersionInfo::CVersionInfo() { Load(QString()); }

bool CVersionInfo::Load(const QString& path) {
  m_strPath = path.isEmpty() ? RunningProgramPath() : path;
  m_dwSize = 0;
  m_pFixedInfo.reset();

  QFile file(m_strPath);
  // On failure m_strPath stays set, while the size and version stay cleared.
  if (!file.open(QIODevice::ReadOnly) || file.size() <= 0) return false;
  const qint64 size = file.size();
  const uchar* mapped = file.map(0, size);
  QByteArray readBytes;
  const char* data = reinterpret_cast<const char*>(mapped);
  // When mapping fails, the whole file is read instead; either way, data and length cover the full
  // contents.
  if (!mapped) {
    readBytes = file.readAll();
    data = readBytes.constData();
  }
  const std::size_t length = mapped ? static_cast<std::size_t>(size) : static_cast<std::size_t>(readBytes.size());

  // The prefix may stand elsewhere in the file too (this reader's own copy of
  // it): only an occurrence followed by a well-formed version counts.
  const std::string_view prefix(VERSION_RECORD_PREFIX);
  const std::boyer_moore_horspool_searcher searcher(prefix.begin(), prefix.end());
  const char* end = data + length;
  for (const char* at = data; at < end;) {
    const char* found = std::search(at, end, searcher);
    if (found == end) break;
    const char* record = found + prefix.size();
    // The window is capped by kMaxRecordText and by the file's end, so the parse reads no byte
    // past the buffer.
    const std::size_t available = std::min<std::size_t>(static_cast<std::size_t>(end - record), kMaxRecordText);
    if (auto version = ParseVersionRecord(record, available)) {
      m_pFixedInfo = version;
      m_dwSize = static_cast<DWORD>(prefix.size() + std::strlen(record));
      return true;
    }
    // The search resumes one byte after the rejected hit, so a later occurrence is still found.
    at = found + 1;
  }
  return false;
}

QString CVersionInfo::GetFileVersion() const {
  if (!m_pFixedInfo) return QStringLiteral("Unbekannt");
  const FixedFileVersion& v = *m_pFixedInfo;
  // The high word of each DWORD comes first, so MS 0x00010000 prints as "1.0".
  return QStringLiteral("%1.%2.%3.%4")
      .arg(v.dwFileVersionMS >> 16)
      .arg(v.dwFileVersionMS & 0xFFFF)
      .arg(v.dwFileVersionLS >> 16)
      .arg(v.dwFileVersionLS & 0xFFFF);
}
