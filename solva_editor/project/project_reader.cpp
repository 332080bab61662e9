/*
 * Turns a project file's bytes into ProjectValues: ProjectDataLines splits the UTF-16LE text into
 * data lines, then ReadProjectValues reads each value from its fixed line number, numbers through
 * ProjectHexNumber and byte lines through LineBytes. ReadProjectFile fetches the bytes within size
 * and file-type limits, and ProjectFileRefusedText words its refusal.
 */
#include "solva_editor/project/project_reader.h"

#include <QFile>
#include <algorithm>
#include <cstring>

#include "chip/config_commands.h"
#include "chip/project_file.h"
#include "platform/file/bounded_read.h"
#include "solva_editor/text/number_text.h"

namespace {

constexpr char16_t kLineFeed = u'\n';
constexpr char16_t kCarriageReturn = u'\r';
constexpr char16_t kByteOrderMark = 0xFEFF;
// Each byte line is converted into a buffer of this size, as large as an image block.
constexpr int kLineBufferSize = chip::CONFIG_BLOCK_SIZE;

// The bytes of a hex line, at most kLineBufferSize of them, the rest zero.
std::array<BYTE, kLineBufferSize> LineBytes(const QString& line) {
  // Zeroed first, so a short line leaves zeros after its bytes and a line that is not hex leaves
  // all zeros.
  std::array<BYTE, kLineBufferSize> buffer{};
  HexStringToBytes(line, buffer.data(), kLineBufferSize);
  return buffer;
}

}  // namespace

std::vector<QString> ProjectDataLines(const QByteArray& bytes) {
  const qsizetype units = bytes.size() / 2;  // a last odd byte makes no code unit
  std::vector<QString> lines;
  const auto store = [&lines](const QString& line) {
    // Lines after the first 256 data lines are still scanned but dropped.
    if (!line.startsWith(u'#') && static_cast<int>(lines.size()) < kProjectMaxDataLines) lines.push_back(line);
  };
  QString line;
  bool open = false;  // a code unit of the current line was read
  for (qsizetype i = 0; i < units; ++i) {
    const auto unit = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                            (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    // A byte-order mark is dropped only as the very first code unit; anywhere else it stays in its
    // line.
    if (i == 0 && unit == kByteOrderMark) continue;
    if (unit == kLineFeed) {
      // Only a carriage return directly before the line feed is removed: "12\r\n" gives "12".
      if (line.endsWith(QChar(kCarriageReturn))) line.chop(1);
      store(line);
      line.clear();
      open = false;
    } else {
      line += QChar(unit);
      open = true;
    }
  }
  // A last line without its line feed; a carriage return at its end stays.
  if (open) store(line);
  return lines;
}

std::int32_t ProjectHexNumber(const QString& line) { return TextToNumber(line, 16); }

ProjectValues ReadProjectValues(const QByteArray& bytes) {
  const std::vector<QString> lines = ProjectDataLines(bytes);
  const auto line = [&](int n) { return n < static_cast<int>(lines.size()) ? lines[n] : QString(); };
  // Only the low 8 bits are kept: "1ff" gives 0xFF.
  const auto numberByte = [&](int n) { return static_cast<BYTE>(ProjectHexNumber(line(n)) & 0xFF); };

  ProjectValues values;
  values.newPinText = line(chip::PROJECT_LINE_NEW_PIN);
  values.customDataText = line(chip::PROJECT_LINE_CUSTOM_DATA);
  values.lockKeys = numberByte(chip::PROJECT_LINE_LOCK_KEYS);
  const auto mouse = LineBytes(line(chip::PROJECT_LINE_MOUSE));
  std::copy_n(mouse.begin(), values.mouse.size(), values.mouse.begin());
  const auto dimLed = LineBytes(line(chip::PROJECT_LINE_DIMLED));
  std::copy_n(dimLed.begin(), values.dimLed.size(), values.dimLed.begin());
  const auto leds = LineBytes(line(chip::PROJECT_LINE_LED_OUTPUTS));
  std::copy_n(leds.begin(), values.ledOutputs.size(), values.ledOutputs.begin());
  values.lockModeIndex = numberByte(chip::PROJECT_LINE_LOCK_OPTION);
  for (int n = 0; n < chip::CONFIG_BLOCK_COUNT; ++n) {
    const auto block = LineBytes(line(chip::PROJECT_LINE_FIRST_BLOCK + n));
    // Block line n fills the image from byte n * CONFIG_BLOCK_SIZE onward.
    std::copy(block.begin(), block.end(), values.image.begin() + n * chip::CONFIG_BLOCK_SIZE);
  }
  // The debounce line is read only when the file gave all 256 data lines; any shorter file gets
  // DEFAULT_DEBOUNCE_INDEX.
  values.debounceIndex = static_cast<int>(lines.size()) == kProjectMaxDataLines
                             ? numberByte(chip::PROJECT_LINE_DEBOUNCE)
                             : chip::DEFAULT_DEBOUNCE_INDEX;
  return values;
}

std::optional<QByteArray> ReadProjectFile(const QString& path, QString& why, bool* missing) {
  const files::BoundedRead read =
      files::readRegularFile(QFile::encodeName(path).toStdString(), chip::PROJECT_FILE_MAX_SIZE);
  // missing is set before the switch, so it is false on every outcome but Missing.
  if (missing) *missing = read.outcome == files::ReadOutcome::Missing;
  switch (read.outcome) {
    case files::ReadOutcome::Read:
      return QByteArray(read.content.data(), static_cast<qsizetype>(read.content.size()));
    case files::ReadOutcome::NotRegular:
      why = QStringLiteral("Not a regular file (a folder, FIFO or device)");
      break;
    case files::ReadOutcome::TooLarge:
      why = QStringLiteral("Larger than %1 bytes, more than a project file can hold").arg(chip::PROJECT_FILE_MAX_SIZE);
      break;
    case files::ReadOutcome::Missing:
    case files::ReadOutcome::Failed:
      // A missing file reports the system's text too, such as the one for ENOENT.
      why = QString::fromLocal8Bit(std::strerror(read.error));
      break;
  }
  return std::nullopt;
}

QString ProjectFileRefusedText(const QString& path, const QString& why) {
  // path and why each take one line below the heading.
  return QStringLiteral("The project file could not be opened:\n%1\n%2").arg(path, why);
}
