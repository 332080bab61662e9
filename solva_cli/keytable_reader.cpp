#include "solva_cli/keytable_reader.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <vector>

#include "chip/project_file.h"
#include "platform/file/bounded_read.h"
#include "solva_cli/console_lines.h"
#include "solva_cli/exit_codes.h"
#include "solva_cli/hex_text.h"
#include "solva_cli/string_to_bytes.h"

namespace solva_cli {
namespace {

// A read takes at most this many bytes: a longer line arrives in pieces,
// each a line of its own.
constexpr std::size_t kReadSize = 511;
// One image block as hex digits: the longest line the reader takes.
constexpr std::size_t kMaxImageLine = 2 * chip::CONFIG_BLOCK_SIZE;
constexpr std::size_t kMinDataLines = chip::PROJECT_LINE_COUNT - 1;

// The bytes of a project file as a text-mode read gives them: carriage
// return and line feed come as one line feed.
class TextBytes {
 public:
  TextBytes(const std::uint8_t* bytes, std::size_t size) : m_at(bytes), m_end(bytes + size) {}

  // The next byte, or -1 at the end.
  int next() {
    if (m_at == m_end) return -1;
    const std::uint8_t c = *m_at++;
    if (c == '\r' && m_at != m_end && *m_at == '\n') {
      ++m_at;
      return '\n';
    }
    return c;
  }

 private:
  const std::uint8_t* m_at;
  const std::uint8_t* m_end;
};

bool isCommentOrEmpty(const std::string& line) {
  return line.empty() || line[0] == '#' || line[0] == ':' || line[0] == ';';
}

// Reads the data lines of the text; stores the first maxLines, stops once
// more than maxLines were met and returns the number met.
std::size_t readDataLines(TextBytes text, std::vector<std::string>& lines, std::size_t maxLines) {
  std::size_t count = 0;
  bool endOfText = false;
  while (!endOfText && count <= maxLines) {
    std::string kept;
    std::size_t taken = 0;
    while (taken < kReadSize) {
      const int c = text.next();
      if (c < 0) {
        endOfText = true;
        break;
      }
      ++taken;
      if (c == '\n') break;  // a read ends after its line feed
      if (c != 0) kept += static_cast<char>(c);
    }
    if (taken == 0 || isCommentOrEmpty(kept)) continue;
    if (count < maxLines) lines.push_back(kept);
    ++count;
  }
  return count;
}

// A header field of exactly 2 * size hex digits into field.
bool convertField(const std::string& line, std::uint8_t* field, int size) {
  return line.size() == 2 * static_cast<std::size_t>(size) && StringToBytes(line, field, size) == size;
}

// A hexadecimal number as the reader reads lines 2, 6 and 255: leading
// blanks skipped, a sign and a 0x prefix taken, digits up to the first other
// character. Nothing when there is no digit or the value does not fit a
// signed 32-bit number. wholeLine: any character after the digits fails.
std::optional<int> readHexNumber(const std::string& line, bool wholeLine) {
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(line.c_str(), &end, 16);
  if (end == line.c_str() || errno == ERANGE || value < INT_MIN || value > INT_MAX) return {};
  if (wholeLine && *end != '\0') return {};
  return static_cast<int>(value);
}

bool convertNumberLine(const std::string& line, std::uint8_t& field) {
  if (line.size() != 2) return false;
  const std::optional<int> value = readHexNumber(line, true);
  if (!value) return false;
  field = static_cast<std::uint8_t>(*value & 0xFF);
  return true;
}

bool convertImageLine(const std::string& line, std::uint8_t* block) {
  if (line.size() > kMaxImageLine || !IsAllHex(line)) return false;
  std::uint8_t converted[chip::CONFIG_BLOCK_SIZE] = {};
  // A shorter line fills its block as far as it reaches, the rest stays 0.
  StringToBytes(line, converted, chip::CONFIG_BLOCK_SIZE);
  std::copy(std::begin(converted), std::end(converted), block);
  return true;
}

int convertLines(const std::vector<std::string>& lines, KeytableData& data) {
  using namespace chip;
  if (!convertField(lines[PROJECT_LINE_NEW_PIN], data.newPin.data(), 8) ||
      !convertField(lines[PROJECT_LINE_CUSTOM_DATA], data.customData.data(), 16) ||
      !convertNumberLine(lines[PROJECT_LINE_LOCK_KEYS], data.lockKeys) ||
      !convertField(lines[PROJECT_LINE_MOUSE], data.mouse.data(), 16) ||
      !convertField(lines[PROJECT_LINE_DIMLED], data.dimLed.data(), 16) ||
      !convertField(lines[PROJECT_LINE_LED_OUTPUTS], data.ledOutputs.data(), 8) ||
      !convertNumberLine(lines[PROJECT_LINE_LOCK_OPTION], data.lockOption)) {
    return CODE_FILE_CONTENT_ERROR;
  }
  for (int n = 0; n < CONFIG_BLOCK_COUNT; ++n) {
    if (!convertImageLine(lines[PROJECT_LINE_FIRST_BLOCK + n], data.image.data() + n * CONFIG_BLOCK_SIZE))
      return CODE_FILE_CONTENT_ERROR;
  }
  if (lines.size() <= static_cast<std::size_t>(PROJECT_LINE_DEBOUNCE)) return CODE_FILE_CONTENT_ERROR;
  const std::optional<int> debounce = readHexNumber(lines[PROJECT_LINE_DEBOUNCE], false);
  if (!debounce) return CODE_FILE_CONTENT_ERROR;
  data.debounceIndex = static_cast<std::uint8_t>(*debounce & 0xFF);
  return CODE_SUCCESS;
}

}  // namespace

int ParseKeytableText(const std::uint8_t* bytes, std::size_t size, KeytableData& data) {
  std::vector<std::string> lines;
  const std::size_t count = readDataLines(TextBytes(bytes, size), lines, chip::PROJECT_LINE_COUNT);
  if (count < kMinDataLines) {
    PrintError("Error in .solva file.", CODE_FILE_CONTENT_ERROR);
    return CODE_FILE_CONTENT_ERROR;
  }
  if (count > static_cast<std::size_t>(chip::PROJECT_LINE_COUNT)) return CODE_FILE_CONTENT_ERROR;
  return convertLines(lines, data);
}

int ReadKeytableFile(const std::string& path, KeytableData& data) {
  const files::BoundedRead file = files::readRegularFile(path, kMaxProjectFileSize);
  if (file.outcome == files::ReadOutcome::TooLarge) return CODE_FILE_CONTENT_ERROR;
  // A folder, a FIFO or a device holds no project: as a missing file.
  if (file.outcome != files::ReadOutcome::Read) return CODE_FILE_NOT_FOUND;
  return ParseKeytableText(reinterpret_cast<const std::uint8_t*>(file.content.data()), file.content.size(), data);
}

}  // namespace solva_cli
