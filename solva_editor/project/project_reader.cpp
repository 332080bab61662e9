#include "solva_editor/project/project_reader.h"

#include <algorithm>

#include "solva_editor/text/number_text.h"

namespace {

constexpr char16_t kLineFeed = u'\n';
constexpr char16_t kCarriageReturn = u'\r';
constexpr char16_t kByteOrderMark = 0xFEFF;
// Each byte line is converted into a buffer of this size, as large as an image block.
constexpr int kLineBufferSize = chip::CONFIG_BLOCK_SIZE;

// The bytes of a hex line, at most kLineBufferSize of them, the rest zero.
std::array<BYTE, kLineBufferSize> LineBytes(const QString& line) {
  std::array<BYTE, kLineBufferSize> buffer{};
  HexStringToBytes(line, buffer.data(), kLineBufferSize);
  return buffer;
}

}  // namespace

std::vector<QString> ProjectDataLines(const QByteArray& bytes) {
  const qsizetype units = bytes.size() / 2;  // a last odd byte makes no code unit
  std::vector<QString> lines;
  const auto store = [&lines](const QString& line) {
    if (!line.startsWith(u'#') && static_cast<int>(lines.size()) < kProjectMaxDataLines)
      lines.push_back(line);
  };
  QString line;
  bool open = false;  // a code unit of the current line was read
  for (qsizetype i = 0; i < units; ++i) {
    const auto unit = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                            (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    if (i == 0 && unit == kByteOrderMark) continue;
    if (unit == kLineFeed) {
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
    std::copy(block.begin(), block.end(), values.image.begin() + n * chip::CONFIG_BLOCK_SIZE);
  }
  values.debounceIndex = static_cast<int>(lines.size()) == kProjectMaxDataLines
                             ? numberByte(chip::PROJECT_LINE_DEBOUNCE)
                             : kProjectDefaultDebounceIndex;
  return values;
}
