/*
 * Captures debug output and checks the exact lines the chip trace helpers write. A number or text
 * is written after its prefix and ends in \r\n. A 32-byte hex dump writes each byte as two
 * lowercase digits and a space, and ends in \n only.
 */
#include "chip/trace.h"

#include <gtest/gtest.h>

#include "debug_capture.h"

namespace {

TEST(Trace, LinesAreWrittenWholeWithTheirEndings) {
  test::DebugCapture debug;
  chip::trace_number(7, "Block num: ");
  chip::trace_number(-12, "");
  chip::trace_text("Write Error", "mirl_write_memory: ");
  std::uint8_t row[32];
  for (auto& b : row) b = 0xFF;
  chip::trace_hex_dump(row, "000: ");
  row[0] = 0x0A;
  chip::trace_hex_dump(row, "");

  std::string ff;
  for (int i = 0; i < 32; ++i) ff += "ff ";
  ASSERT_EQ(debug.lines.size(), 5u);
  EXPECT_EQ(debug.lines[0], "Block num: 7\r\n");
  EXPECT_EQ(debug.lines[1], "-12\r\n");
  EXPECT_EQ(debug.lines[2], "mirl_write_memory: Write Error\r\n");
  EXPECT_EQ(debug.lines[3], "000: " + ff + "\n");
  // The second dump starts with 0a, and the rest matches the first dump's text without its leading
  // "ff ".
  EXPECT_EQ(debug.lines[4], "0a " + ff.substr(3) + "\n");
}

}  // namespace
