#include "solva_editor/pages/key_button_label.h"

#include <gtest/gtest.h>

namespace {

struct LabelCase {
  std::uint16_t code;
  const char* line1;
  const char* line2;
  bool setsColour;
  std::uint32_t colour;
};

// Key buttons by class: media dark green, macro blue, mouse purple, LED orange,
// everything else black; the empty code sets nothing.
const LabelCase kCases[] = {
    {0xFFFF, "", "", false, 0},
    {0x0104, "Media", "Rewind", true, 0xFF006400},
    {0x0100, "Media", "Play", true, 0xFF006400},
    {0x011F, "Media", "Find", true, 0xFF006400},
    {0x0120, "Media", "", true, 0xFF006400},  // no row: the class line alone
    {0x01FF, "Media", "", true, 0xFF006400},
    {0x0205, "Macro", "#5", true, 0xFF0000C8},
    {0x0200, "Macro", "#0", true, 0xFF0000C8},
    {0x02AF, "Macro", "#175", true, 0xFF0000C8},
    {0x0300, "Mouse", "Mouse Right", true, 0xFF6400C8},
    {0x0310, "Mouse", "Mouse L-Btn", true, 0xFF6400C8},
    {0x0400, "LED", "DAC0\nOff", true, 0xFFC86400},
    {0x0448, "LED", "PWM2\ntoggle", true, 0xFFC86400},
    {0x0405, "LED", "DAC0\nOff", true, 0xFFC86400},  // "dimm up" carries the Off label
    {0xE104, "L-Shift", "A", true, 0xFF000000},
    {0xE004, "L-CTRL", "A", true, 0xFF000000},
    {0xE7FF, "R-GUI", "FN1", true, 0xFF000000},
    {0xE000, "L-CTRL", "", true, 0xFF000000},
    {0x0004, "A", "", true, 0xFF000000},
    {0x00FF, "FN1", "", true, 0xFF000000},
    {0x00F8, "", "", true, 0xFF000000},  // "Reserved" has an empty label
    {0x0000, "", "", true, 0xFF000000},  // no row has code 0
    {0x00A5, "", "", true, 0xFF000000},
    {0x0504, "A", "", true, 0xFF000000},  // a high byte no class or modifier has
    {0xE804, "A", "", true, 0xFF000000},
    {0xFF04, "A", "", true, 0xFF000000},
};

TEST(KeyButtonLabel, LinesAndColourByCodeClass) {
  for (const LabelCase& c : kCases) {
    const KeyButtonLabel label = KeyButtonLabelOf(c.code);
    SCOPED_TRACE(testing::Message() << std::hex << "code 0x" << c.code);
    EXPECT_EQ(label.line1, QString::fromUtf8(c.line1));
    EXPECT_EQ(label.line2, QString::fromUtf8(c.line2));
    EXPECT_EQ(label.setsColour, c.setsColour);
    if (c.setsColour) {
      EXPECT_EQ(label.colour, c.colour);
    }
  }
}

TEST(KeyButtonLabel, BackslashAndQuoteLabelsOfPlainKeys) {
  EXPECT_EQ(KeyButtonLabelOf(0x0031).line1, QStringLiteral("\\"));
  EXPECT_EQ(KeyButtonLabelOf(0x0064).line1, QStringLiteral("\\"));
  EXPECT_EQ(KeyButtonLabelOf(0x0034).line1, QStringLiteral("\""));
  EXPECT_EQ(KeyButtonLabelOf(0xE531).line2, QStringLiteral("\\"));
}

}  // namespace
