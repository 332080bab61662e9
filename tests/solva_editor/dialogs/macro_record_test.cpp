/*
 * Checks the macro record layout against a blank configuration image. Macro n is the 32-byte block
 * 72+n, and byte 0 holds the mode byte that ConvertErasedMacros looks at. The test also covers the
 * byte indexes of slots, the Cell timeout and the Cell Extend pairs, the Typing press and release
 * codes, the slot byte taken from a chosen key, the conversion of erased records and the texts the
 * slots show.
 */
#include "solva_editor/dialogs/macro_record.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "solva_editor/dialogs/macro_slot_text.h"

namespace {

// Block 72 starts at 32 * 72 = 0x900, so macro 100 starts at 32 * 172 = 5504. Any index outside 0
// to 175 gives nullptr, not a pointer past the macro area.
TEST(MacroRecord, MacroNIsBlockSeventyTwoPlusN) {
  chip::ConfigImage image = chip::blank_config_image();
  for (int n : {0, 1, 100, 175}) EXPECT_EQ(MacroRecordAt(image, n), image.data() + 32 * (72 + n)) << n;
  EXPECT_EQ(MacroRecordAt(image, -1), nullptr);
  EXPECT_EQ(MacroRecordAt(image, 176), nullptr);
  // The last record ends where the image's last macro block ends.
  EXPECT_LE(MacroRecordAt(image, 175) + 32, image.data() + image.size());
}

// Slot s is byte s+1, so slot 30 is the record's last byte 31. The Cell timeout shares byte 1 with
// slot 0. Cell Extend pair p uses bytes 2p and 2p+1, so only pairs 1 to 15 fit in bytes 2 to 31.
TEST(MacroRecord, SlotAndPairBytes) {
  EXPECT_EQ(SlotByteIndex(0), 1);
  EXPECT_EQ(SlotByteIndex(30), 31);
  EXPECT_EQ(TimeoutByteIndex(), 1);
  EXPECT_EQ(PairModifiersByteIndex(1), 2);
  EXPECT_EQ(PairUsageByteIndex(1), 3);
  EXPECT_EQ(PairModifiersByteIndex(15), 30);
  EXPECT_EQ(PairUsageByteIndex(15), 31);
  EXPECT_FALSE(IsCellExtendPair(0));
  EXPECT_TRUE(IsCellExtendPair(15));
  EXPECT_FALSE(IsCellExtendPair(16));
}

// Modifier m presses as 0xE0+m and releases as 0xE8+m. Both map back to m, and any byte outside
// 0xE0 to 0xEF, such as 0xDF or 0xF0, gives -1.
TEST(MacroRecord, TypingEntries) {
  for (int m = 0; m < 8; ++m) {
    EXPECT_EQ(TypingPress(m), 0xE0 + m);
    EXPECT_EQ(TypingRelease(m), 0xE8 + m);
    EXPECT_EQ(TypingModifierOf(static_cast<std::uint8_t>(0xE0 + m)), m);
    EXPECT_EQ(TypingModifierOf(static_cast<std::uint8_t>(0xE8 + m)), m);
  }
  for (int b : {0x00, 0x04, 0xDF, 0xF0, 0xF7, 0xFF}) EXPECT_EQ(TypingModifierOf(static_cast<std::uint8_t>(b)), -1) << b;
}

// The no-key code 0xFFFF becomes the empty slot 0x00. Every other code keeps only its low byte, so
// 0x0108 stores 0x08.
TEST(MacroRecord, ChosenKeysGiveTheirLowByteAndNoneTheEmptySlot) {
  EXPECT_EQ(MacroSlotByte(0xFFFF), 0x00);
  EXPECT_EQ(MacroSlotByte(0x0004), 0x04);
  EXPECT_EQ(MacroSlotByte(0x00FF), 0xFF);
  EXPECT_EQ(MacroSlotByte(0x0108), 0x08);
}

// Record 3 gets a mode byte, while record 0 keeps the blank image's bytes. The conversion zeroes
// record 0 but leaves record 3's slots and every byte before 0x900 or after 0x900 + 176 * 32 at
// 0xFF.
TEST(MacroRecord, ClearAndConvertErased) {
  chip::ConfigImage image = chip::blank_config_image();
  std::uint8_t* kept = MacroRecordAt(image, 3);
  kept[0] = MACRO_TYPING;
  ConvertErasedMacros(image);
  EXPECT_TRUE(
      std::all_of(MacroRecordAt(image, 0), MacroRecordAt(image, 0) + 32, [](std::uint8_t b) { return b == 0; }));
  EXPECT_TRUE(std::all_of(kept + 1, kept + 32, [](std::uint8_t b) { return b == 0xFF; }));
  EXPECT_TRUE(std::all_of(image.begin(), image.begin() + 0x900, [](std::uint8_t b) { return b == 0xFF; }));
  EXPECT_TRUE(std::all_of(image.begin() + 0x900 + 176 * 32, image.end(), [](std::uint8_t b) { return b == 0xFF; }));
  // Clearing zeroes all 32 bytes, the mode byte included.
  ClearMacroRecord(kept);
  EXPECT_TRUE(std::all_of(kept, kept + 32, [](std::uint8_t b) { return b == 0; }));
}

// In a Cell Extend mask, bit 0 is L-CTRL, bit 1 is L-Shift and bit 7 is R-GUI, so 0x81 with usage
// 0x04 reads "L-CTRL + R-GUI + A". A usage without a name, like 0xA5, gives an empty text.
TEST(MacroSlotText, Texts) {
  EXPECT_EQ(KeyUsageText(0x04), QStringLiteral("A"));
  EXPECT_EQ(KeyUsageText(0x00), QString());
  EXPECT_EQ(KeyUsageText(0xFF), QStringLiteral("FN1"));
  EXPECT_EQ(KeyUsageText(0xA5), QString());
  EXPECT_EQ(TimeoutText(0), QStringLiteral("0 ms"));
  EXPECT_EQ(TimeoutText(255), QStringLiteral("25500 ms"));
  EXPECT_EQ(CellExtendPairText(0x03, 0x04), QStringLiteral("L-CTRL + L-Shift + A"));
  EXPECT_EQ(CellExtendPairText(0x81, 0x04), QStringLiteral("L-CTRL + R-GUI + A"));
  EXPECT_EQ(CellExtendPairText(0x00, 0x00), QString());
  const char* const labels[8] = {"L-Ctr", "L-Shift", "L-Alt", "L-Win", "R-Ctr", "R-Shift", "R-Alt", "R-Win"};
  for (int m = 0; m < 8; ++m) {
    EXPECT_EQ(TypingModifierText(m, true), QString::fromLatin1(labels[m]) + QStringLiteral("  Down"));
    EXPECT_EQ(TypingModifierText(m, false), QString::fromLatin1(labels[m]) + QStringLiteral("  Up"));
  }
}

}  // namespace
