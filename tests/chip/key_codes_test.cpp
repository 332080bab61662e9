#include "chip/key_codes.h"

#include <gtest/gtest.h>

#include <array>

#include "chip/keytables.h"

namespace chip {
namespace {

TEST(KeyCodes, Constants) {
  EXPECT_EQ(KEYCODE_NONE, 0xFFFF);
  EXPECT_EQ(KEYCLASS_MEDIA, 0x01);
  EXPECT_EQ(KEYCLASS_MACRO, 0x02);
  EXPECT_EQ(KEYCLASS_MOUSE, 0x03);
  EXPECT_EQ(KEYCLASS_LED, 0x04);
  EXPECT_EQ(MACRO_COUNT, 176);
}

TEST(KeyCodes, Classification) {
  const struct {
    std::uint16_t code;
    KeyCodeClass cls;
  } cases[] = {
      {0xFFFF, KeyCodeClass::None},  {0x0100, KeyCodeClass::Media}, {0x011F, KeyCodeClass::Media},
      {0x01FF, KeyCodeClass::Media},  // class by the high byte alone, row or not
      {0x0200, KeyCodeClass::Macro}, {0x02AF, KeyCodeClass::Macro}, {0x0300, KeyCodeClass::Mouse},
      {0x0317, KeyCodeClass::Mouse}, {0x0400, KeyCodeClass::Led},   {0x0448, KeyCodeClass::Led},
      {0x0004, KeyCodeClass::Plain}, {0x00FF, KeyCodeClass::Plain}, {0x00A5, KeyCodeClass::Plain},
      {0xE0FF, KeyCodeClass::Plain}, {0xE0E1, KeyCodeClass::Plain}, {0xE704, KeyCodeClass::Plain},
      {0x0599, KeyCodeClass::Plain}, {0xFF00, KeyCodeClass::Plain}, {0xFFFE, KeyCodeClass::Plain},
  };
  for (const auto& c : cases) EXPECT_EQ(classify_key_code(c.code), c.cls) << std::hex << c.code;
}

TEST(KeyCodes, Composition) {
  const struct {
    std::uint16_t rowCode;
    std::uint8_t modifier;
    std::uint16_t stored;
  } cases[] = {
      {0x0004, 0x00, 0x0004}, {0x0004, 0xE0, 0xE004},                          // "A", with L-CTRL
      {0x00FF, 0xE0, 0xE0FF},                                                  // L-CTRL with FN1
      {0x00E1, 0xE0, 0xE0E1},                                                  // a modifier with another's code
      {0x00E8, 0xE7, 0xE7E8},                                                  // locking modifier is plain too
      {0xFFFF, 0x00, 0xFFFF}, {0xFFFF, 0xE0, 0xFFFF}, {0xFFFF, 0xE7, 0xFFFF},  // "None"
      {0x0100, 0xE1, 0x0100}, {0x011F, 0xE5, 0x011F},                          // media never takes one
      {0x0310, 0xE2, 0x0310},                                                  // mouse
      {0x0448, 0xE7, 0x0448},                                                  // LED
  };
  for (const auto& c : cases)
    EXPECT_EQ(compose_key_code(c.rowCode, c.modifier), c.stored) << std::hex << c.rowCode << " " << int(c.modifier);
}

TEST(KeyCodes, Macros) {
  EXPECT_EQ(macro_key_code(0), 0x0200);
  EXPECT_EQ(macro_key_code(5), 0x0205);
  EXPECT_EQ(macro_key_code(MACRO_COUNT - 1), 0x02AF);
  EXPECT_EQ(macro_number(0x02AF), 175);
  EXPECT_EQ(classify_key_code(macro_key_code(175)), KeyCodeClass::Macro);
  EXPECT_EQ(find_key_by_code(0x0205), NO_ROW);  // no vocabulary rows for macros
}

// How a plain code reads: the key is the row of its low byte, the modifier
// the ModifierTable row of its high byte, if any.
TEST(KeyCodes, PlainCodeParts) {
  const struct {
    std::uint16_t code;
    const char* key;
    const char* modifier;  // nullptr: none shown
  } cases[] = {
      {0x0004, "A", nullptr},         {0xE004, "A", "L-CTRL"}, {0xE0FF, "FN1", "L-CTRL"},
      {0xE5E1, "L-Shift", "R-Shift"}, {0x00A5, "", nullptr},  // no vocabulary row: empty key part
      {0x0599, "AltErase", nullptr},                          // unknown high byte: low byte, no modifier
      {0xE8E0, "L-Ctr", nullptr},                             // 0xE8 is no modifier usage
  };
  for (const auto& c : cases) {
    ASSERT_EQ(classify_key_code(c.code), KeyCodeClass::Plain);
    EXPECT_STREQ(key_label(key_part(c.code)), c.key) << std::hex << c.code;
    const int m = find_modifier(modifier_part(c.code));
    if (c.modifier == nullptr) {
      EXPECT_EQ(m, NO_ROW) << std::hex << c.code;
    } else {
      ASSERT_NE(m, NO_ROW) << std::hex << c.code;
      EXPECT_STREQ(ModifierTable[m].name, c.modifier);
    }
  }
}

TEST(KeyCodes, LayerEntriesAreLittleEndian) {
  std::array<std::uint8_t, 2 * KEYS_PER_LAYER> layer;
  layer.fill(0xFF);
  for (int idx = 0; idx < KEYS_PER_LAYER; ++idx) EXPECT_EQ(read_key_code(layer.data(), idx), KEYCODE_NONE);

  write_key_code(layer.data(), 1, 0xE004);
  EXPECT_EQ(layer[2], 0x04);
  EXPECT_EQ(layer[3], 0xE0);
  EXPECT_EQ(layer[0], 0xFF);
  EXPECT_EQ(layer[4], 0xFF);
  EXPECT_EQ(read_key_code(layer.data(), 1), 0xE004);

  write_key_code(layer.data(), KEYS_PER_LAYER - 1, 0x02AF);
  EXPECT_EQ(layer[2 * KEYS_PER_LAYER - 2], 0xAF);
  EXPECT_EQ(layer[2 * KEYS_PER_LAYER - 1], 0x02);
}

}  // namespace
}  // namespace chip
