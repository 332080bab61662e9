/*
 * Checks the key vocabulary tables and their lookups against fixed expectations: KeyCodeTable's
 * 333 rows in ascending code order after the "None" row, exact names and labels, scan codes, the
 * modifier, modifier-press and FN tables, and the FN bit tests. Many tests name rows by index, so
 * row positions are part of what is tested. Inserting or removing one KeyCodeTable row shifts the
 * expected rows in RowsWhereTheClassesBegin, LedActionRowsHaveTwoLineLabels,
 * ModifierPressRowsRepeatTheModifierKeys, the scan-code lookups and ReturnStandsTwice.
 */
#include "chip/keytables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace chip {
namespace {

// Each count pins a table's size; a changed count must be matched by the row indices used in the
// tests below.
TEST(KeyTables, RowCounts) {
  EXPECT_EQ(std::size(KeyCodeTable), 333u);
  EXPECT_EQ(std::size(ModifierTable), 8u);
  EXPECT_EQ(std::size(ModifierPressTable), 8u);
  EXPECT_EQ(std::size(Fn1KeyTable), 3u);
  EXPECT_EQ(std::size(Fn2KeyTable), 3u);
}

TEST(KeyTables, RowZeroIsNone) {
  EXPECT_EQ(KeyCodeTable[0].code, 0xFFFF);
  EXPECT_STREQ(KeyCodeTable[0].name, "None");
  EXPECT_STREQ(KeyCodeTable[0].label, "");
  EXPECT_EQ(KeyCodeTable[0].scanCode, 0);
}

// The defined codes in row order: every plain code but 0x00-0x03,
// 0xA5-0xAF, 0xDE and 0xDF, the 32 media codes, the 16 mouse codes and the
// nine actions of each of the five dimmed outputs.
std::vector<std::uint16_t> defined_codes() {
  // Row 0 holds 0xFFFF although it is the largest code, so the list starts with it and the order
  // check below leaves row 0 out.
  std::vector<std::uint16_t> codes{0xFFFF};
  // Plain codes 0x04 to 0xFF are 252 values; dropping the 11 codes 0xA5-0xAF plus 0xDE and 0xDF
  // leaves 239, filling rows 1 to 239, so up to 0xA4 a code's row is the code minus 3 (0x28 at row
  // 37).
  for (int c = 0x04; c <= 0xFF; ++c) {
    if ((c >= 0xA5 && c <= 0xAF) || c == 0xDE || c == 0xDF) continue;
    codes.push_back(static_cast<std::uint16_t>(c));
  }
  // The 32 media codes take rows 240 to 271.
  for (int c = 0x100; c <= 0x11F; ++c) codes.push_back(static_cast<std::uint16_t>(c));
  // Of 0x300-0x30F only these eight have rows; with the eight codes 0x310-0x317 the mouse rows run
  // from 272 to 287.
  for (int c : {0x300, 0x301, 0x302, 0x303, 0x305, 0x306, 0x309, 0x30A}) codes.push_back(static_cast<std::uint16_t>(c));
  for (int c = 0x310; c <= 0x317; ++c) codes.push_back(static_cast<std::uint16_t>(c));
  // Five outputs times nine actions give 45 LED rows, 288 to 332, and 1 + 239 + 32 + 16 + 45 =
  // 333.
  for (int output = 0; output < 5; ++output)
    for (int action = 0; action <= 8; ++action)
      codes.push_back(static_cast<std::uint16_t>(0x400 + 0x10 * output + action));
  return codes;
}

TEST(KeyTables, CodesAreTheDefinedOnesInAscendingOrder) {
  const auto expected = defined_codes();
  // Asserted first so that a wrong helper fails here instead of the loop indexing past the vector.
  ASSERT_EQ(expected.size(), 333u);
  for (int row = 0; row < KEY_CODE_TABLE_ROWS; ++row) {
    EXPECT_EQ(KeyCodeTable[row].code, expected[row]) << "row " << row;
    // Starting at row 2 leaves out the pair of rows 0 and 1, where 0xFFFF comes before 0x0004.
    if (row > 1) {
      EXPECT_LT(KeyCodeTable[row - 1].code, KeyCodeTable[row].code) << "row " << row;
    }
  }
}

// Each pair marks a class edge or a gap: row 161 holds 0xA4 and row 162 jumps to 0xB0 over
// 0xA5-0xAF, and rows 207 to 208 skip 0xDE and 0xDF.
TEST(KeyTables, RowsWhereTheClassesBegin) {
  const struct {
    int row;
    std::uint16_t code;
  } cases[] = {{1, 0x0004},   {161, 0x00A4}, {162, 0x00B0}, {207, 0x00DD}, {208, 0x00E0}, {216, 0x00E8},
               {224, 0x00F0}, {232, 0x00F8}, {239, 0x00FF}, {240, 0x0100}, {264, 0x0118}, {271, 0x011F},
               {272, 0x0300}, {287, 0x0317}, {288, 0x0400}, {332, 0x0448}};
  for (const auto& c : cases) EXPECT_EQ(KeyCodeTable[c.row].code, c.code) << "row " << c.row;
}

// Texts that are easy to get wrong: misspellings, blanks at the end,
// backslashes and quotation marks, letters outside ASCII (UTF-8 bytes).
TEST(KeyTables, ExactNamesAndLabels) {
  const struct {
    std::uint16_t code;
    const char* name;
    const char* label;
  } cases[] = {
      {0x001D, "Keyboard z and Z - German: y and Y", "Z"},
      {0x001F, "Keyboard 2 and @ - German: 2 and \\", "2"},
      {0x0020, "Keyboard 3 and # - German: 3 and \xC2\xA7", "3"},
      {0x002D, "Keyboard - and _ - German: \xC3\x9F and ?", "-"},
      {0x002E, "Keyboard = and + - German: \xC2\xB4 and `", "="},
      {0x002F, "Keyboard [ and { - German: \xC3\xBC and \xC3\x9C", "["},
      {0x0031, "Keyboard \\ and | - German: # and \\", "\\"},
      {0x0032, "Keyboard (non US) # and ~ ", "#2"},
      {0x0033, "Keyboard ; and : - German: \xC3\xB6 and \xC3\x96", ";"},
      {0x0034, "Keyboard \xE2\x80\x98 and \" - German: \xC3\xA4 and \xC3\x84", "\""},
      {0x0035, "Keyboard ` and ~ - German: ^ and \xC2\xB0", "`"},
      {0x0037, "Keyboard . and > - German: . And :", "."},
      {0x0046, "Keyboard Print Screen (Mac: F13)", "PrtScr)"},
      {0x0064, "Keyboard non US \\ and | German: < and >", "\\"},
      {0x0065, "Keyboard Application (Menu) ", "App"},
      {0x0067, "Keypad =", "Keypad ="},
      {0x0084, "Keyboard Locking Scroll Lock", "LockScrol"},
      {0x0087, "Keyboard Kanji1", "Inatl1"},
      {0x0098, "Keyboard LANG9 ", "Lang9"},
      {0x009B, "Keyboard Cance", "Cancel"},
      {0x00A3, "Keyboard CrSel/Props", "CrSe"},
      {0x00A4, "Keyboard ExSe", "ExSe"},
      {0x00B5, "Curreny Sub-unit", "Sub currency"},
      {0x00D1, "Keypad Memory Recal", "Keypad MR"},
      {0x00D5, "Keypad Memory Multiply ", "Keypad M*"},
      {0x00DB, "Keypad Octa", "Keypad OCT"},
      {0x00DD, "Keypad Hexadecima", "Keypad HEX"},
      {0x00E0, "Keyboard LeftControl", "L-Ctr"},
      {0x00E7, "Keyboard RighGUI (Windows/Command)", "R-Win"},
      {0x00EF, "Locking RighGUI (Windows/Command)", "Lock R-GUI"},
      {0x00F7, "Sticky RighGUI (Windows/Command)", "Sticky R-GUI"},
      {0x00F8, "Reserved", ""},
      {0x00F9, "Counting FN-Key", "Counting FN"},
      {0x00FC, "Locking FN2", "Lock FN2"},
      {0x010D, "Volume +", "Volume +"},
      {0x0111, "Launch Spreadsheet", "Excel App"},
      {0x0119, "Launch Calender", "Calender"},
      {0x011D, "Command Line", "Cmd Line"},
      {0x0305, "Mouse Down/Right (Rev. 101A)", "Mouse Down/Right"},
      {0x030A, "Mouse Up/Left (Rev. 101A)", "Mouse Up/Left"},
      {0x0312, "Mouse Center Button", "Mouse C-Button"},
  };
  for (const auto& c : cases) {
    const int row = find_key_by_code(c.code);
    // ASSERT_NE ends the test on a miss, so NO_ROW is never used as an index below.
    ASSERT_NE(row, NO_ROW) << std::hex << c.code;
    EXPECT_STREQ(KeyCodeTable[row].name, c.name) << std::hex << c.code;
    EXPECT_STREQ(KeyCodeTable[row].label, c.label) << std::hex << c.code;
  }
}

TEST(KeyTables, OnlyFourNamesEndWithABlank) {
  const std::set<std::string> expected{"Keyboard (non US) # and ~ ", "Keyboard Application (Menu) ", "Keyboard LANG9 ",
                                       "Keypad Memory Multiply "};
  std::set<std::string> found;
  for (const auto& row : KeyCodeTable) {
    const std::string name = row.name;
    // A trailing blank counts as part of the name, so exactly these four must keep theirs and no
    // other name may gain one.
    if (!name.empty() && name.back() == ' ') found.insert(name);
    EXPECT_NE(name.front(), ' ') << name;
  }
  EXPECT_EQ(found, expected);
}

// Every output's nine actions: names "<output> <action>", two-line labels
// "<output>\n<action>", where "dimm up" shows its output's Off label.
TEST(KeyTables, LedActionRowsHaveTwoLineLabels) {
  const char* outputs[] = {"DAC0", "DAC1", "PWM0", "PWM1", "PWM2"};
  const char* names[] = {"Off",     "Max",      "step up",     "step down",         "step up+wrap",
                         "dimm up", "dim down", "dim up/down", "toggle (Rev. 101B)"};
  const char* labels[] = {"Off", "Max",      "step up",     "step down", "step up+wrap",
                          "Off", "dim down", "dim up/down", "toggle"};
  for (int output = 0; output < 5; ++output) {
    for (int action = 0; action <= 8; ++action) {
      // Nine rows per output from row 288: output 2, action 3 gives row 309 and code 0x423, "PWM0
      // step down".
      const int row = 288 + 9 * output + action;
      EXPECT_EQ(KeyCodeTable[row].code, 0x400 + 0x10 * output + action);
      EXPECT_EQ(std::string(KeyCodeTable[row].name), std::string(outputs[output]) + " " + names[action]);
      // Names and labels use separate action lists because action 5's label shows "Off" where its
      // name says "dimm up".
      EXPECT_EQ(std::string(KeyCodeTable[row].label), std::string(outputs[output]) + "\n" + labels[action]);
    }
  }
  // Only the LED rows, from 288 on, have a line break in their label.
  for (int row = 0; row < 288; ++row) EXPECT_EQ(std::strchr(KeyCodeTable[row].label, '\n'), nullptr);
}

TEST(KeyTables, ScanCodesAreUniqueAndOnlyOnPcKeys) {
  std::set<std::uint16_t> seen;
  for (const auto& row : KeyCodeTable) {
    if (row.scanCode == 0) continue;
    // insert returns false for a value already seen, so a repeated scan code fails with its value
    // printed.
    EXPECT_TRUE(seen.insert(row.scanCode).second) << std::hex << row.scanCode;
    // Scan codes sit only on codes up to 0xE7, the last modifier key.
    EXPECT_LE(row.code, 0x00E7) << std::hex << row.code;
  }
  EXPECT_EQ(seen.size(), 105u);
  // Code 0x32 gets no scan code; its key sends 0x2B, which already belongs to code 0x31.
  EXPECT_EQ(KeyCodeTable[find_key_by_code(0x0032)].scanCode, 0);
  // Codes 0x66 to 0xDD that have a row carry no scan code; codes without a row are skipped.
  for (std::uint16_t code = 0x66; code <= 0xDD; ++code) {
    const int row = find_key_by_code(code);
    if (row != NO_ROW) {
      EXPECT_EQ(KeyCodeTable[row].scanCode, 0) << std::hex << code;
    }
  }
}

// Extended keys are looked up with 0x100 added to the scan code, so 0x1C is Return and 0x11C
// keypad Enter.
TEST(KeyTables, LookupByScanCode) {
  const struct {
    std::uint16_t scan;
    std::uint16_t code;
  } cases[] = {
      {0x1E, 0x0004},   // a
      {0x1C, 0x0028},   // Return ...
      {0x11C, 0x0058},  // ... and keypad Enter
      {0x1D, 0x00E0},   // left Control ...
      {0x11D, 0x00E4},  // ... and right Control
      {0x45, 0x0048},   // Pause ...
      {0x145, 0x0053},  // ... and Num Lock
      {0x54, 0x0046},   // Print Screen
      {0x2B, 0x0031},   // backslash; also the non-US # key
      {0x56, 0x0064},   // non-US backslash
      {0x135, 0x0054},  // keypad /
      {0x152, 0x0049},  // Insert
      {0x15D, 0x0065},  // Application
      {0x15B, 0x00E3},  // left GUI
      {0x15C, 0x00E7},  // right GUI
      {0x57, 0x0044},   // F11
      {0x58, 0x0045},   // F12
  };
  for (const auto& c : cases) {
    const int row = find_key_by_scan_code(c.scan);
    EXPECT_EQ(KeyCodeTable[row].code, c.code) << std::hex << c.scan;
  }
  // 0x2B resolves to row 46, code 0x31 (0x31 minus 3), not to the non-US # row.
  EXPECT_EQ(find_key_by_scan_code(0x2B), 46);
}

// Misses here give KEY_ROW_NONE, while find_key_by_code gives NO_ROW.
TEST(KeyTables, ScanCodeMissesGiveRowNone) {
  // 0: no key; 0x64: F13; 0x120, 0x122, 0x130: mute, play/pause, volume up
  // of a PC keyboard; 0x12B: a scan code that no key sends extended; 0xFFF.
  for (std::uint16_t scan : {0x000, 0x064, 0x120, 0x122, 0x130, 0x12B, 0xFFF})
    EXPECT_EQ(find_key_by_scan_code(scan), KEY_ROW_NONE) << std::hex << scan;
}

TEST(KeyTables, ScanValueOfAKeyMessage) {
  // Repeat count 1, scan code 0x1C, extended flag, then context, previous
  // state and transition bits which the value leaves out.
  EXPECT_EQ(key_scan_value(0x011C0001), 0x11C);
  // Bits 28 to 31 are dropped, so 0xE11C0001 also gives 0x11C; the cast passes the literal's bit
  // pattern as an intptr_t.
  EXPECT_EQ(key_scan_value(static_cast<std::intptr_t>(0xE11C0001u)), 0x11C);
  EXPECT_EQ(key_scan_value(0x001C0001), 0x01C);
  EXPECT_EQ(key_scan_value(0x0E2A0001), 0xE2A);  // reserved bits stay in
}

TEST(KeyTables, ReturnStandsTwice) {
  // Codes 0x28 and 0x9E both carry the name "Keyboard Return"; code lookup keeps them apart, while
  // scan code 0x1C finds only the first, row 37.
  EXPECT_EQ(find_key_by_code(0x0028), 37);
  EXPECT_EQ(find_key_by_code(0x009E), 155);
  EXPECT_STREQ(KeyCodeTable[37].name, "Keyboard Return");
  EXPECT_STREQ(KeyCodeTable[155].name, "Keyboard Return");
  EXPECT_EQ(find_key_by_scan_code(0x1C), 37);
}

TEST(KeyTables, LookupByCodeMisses) {
  // Misses cover the gaps in each class, macro code 0x200, mouse codes next to the defined ones,
  // LED action 9 and 0x449 past the last row, and 0xE004, since code lookup does not strip a
  // modifier from the high byte.
  for (std::uint16_t code :
       {0x0000, 0x0003, 0x00A5, 0x00AF, 0x00DE, 0x00DF, 0x0120, 0x0200, 0x0304, 0x0318, 0x0409, 0x0449, 0xE004}) {
    EXPECT_EQ(find_key_by_code(code), NO_ROW) << std::hex << code;
    EXPECT_EQ(find_key_row_or_none(code), KEY_ROW_NONE) << std::hex << code;
    // key_label gives an empty string for an unknown code, so callers can print it without a
    // check.
    EXPECT_STREQ(key_label(code), "") << std::hex << code;
  }
  // A hit returns the real row, here 239, the last plain row.
  EXPECT_EQ(find_key_row_or_none(0x00FF), 239);
}

TEST(KeyTables, LabelsByCode) {
  EXPECT_STREQ(key_label(0x0004), "A");
  EXPECT_STREQ(key_label(0x00FF), "FN1");  // also row 0's low byte widened
  EXPECT_STREQ(key_label(0xFFFF), "");
  EXPECT_STREQ(key_label(0x0118), "Addr. Book");
  // LED labels keep their line break; 0x445 is PWM2's action 5, whose label shows "Off".
  EXPECT_STREQ(key_label(0x0445), "PWM2\nOff");
}

TEST(KeyTables, ModifierNames) {
  const char* names[] = {"L-CTRL", "L-Shift", "L-ALT", "L-GUI", "R-CTRL", "R-Shift", "R-ALT", "R-GUI"};
  // Modifier row m holds code 0xE0 + m, and find_modifier maps that byte back to m.
  for (int m = 0; m < 8; ++m) {
    EXPECT_EQ(ModifierTable[m].code, 0xE0 + m);
    EXPECT_STREQ(ModifierTable[m].name, names[m]);
    EXPECT_EQ(find_modifier(static_cast<std::uint8_t>(0xE0 + m)), m);
  }
  // Only 0xE0 to 0xE7 are modifiers; 0xDF just below and 0xE8 just above them are not.
  for (std::uint8_t byte : {0x00, 0x01, 0x04, 0x05, 0xDF, 0xE8, 0xFF})
    EXPECT_EQ(find_modifier(byte), NO_ROW) << int(byte);
}

// ModifierPressTable repeats KeyCodeTable rows 208 to 215 (codes 0xE0 to 0xE7) with its own "Down"
// labels and can be searched by scan code or by code.
TEST(KeyTables, ModifierPressRowsRepeatTheModifierKeys) {
  const char* labels[] = {"L-Ctr Down", "L-Shift Down", "L-Alt Down", "L-Win Down",
                          "R-Ctr Down", "R-Shift Down", "R-Alt Down", "R-Win Down"};
  const std::uint16_t scans[] = {0x1D, 0x2A, 0x38, 0x15B, 0x11D, 0x36, 0x138, 0x15C};
  for (int m = 0; m < 8; ++m) {
    const KeyTableEntry& press = ModifierPressTable[m];
    const KeyTableEntry& key = KeyCodeTable[208 + m];
    EXPECT_EQ(press.code, 0xE0 + m);
    EXPECT_EQ(press.scanCode, scans[m]);
    EXPECT_STREQ(press.label, labels[m]);
    EXPECT_EQ(press.code, key.code);
    EXPECT_STREQ(press.name, key.name);
    EXPECT_EQ(press.scanCode, key.scanCode);
    EXPECT_EQ(press.virtKey, key.virtKey);
    EXPECT_EQ(find_modifier_press_by_scan_code(scans[m]), m);
    EXPECT_EQ(find_modifier_press_by_code(static_cast<std::uint8_t>(0xE0 + m)), m);
    EXPECT_TRUE(is_modifier_key(static_cast<std::uint8_t>(0xE0 + m)));
  }
  // 0xEF, the locking right GUI, and 0xF0 do not count as modifier keys.
  for (std::uint8_t byte : {0x00, 0x04, 0xDF, 0xE8, 0xEF, 0xF0, 0xFF}) EXPECT_FALSE(is_modifier_key(byte)) << int(byte);
  // Return's scan code 0x1C and scan code 0 find no press row.
  EXPECT_EQ(find_modifier_press_by_scan_code(0x1C), NO_ROW);
  EXPECT_EQ(find_modifier_press_by_scan_code(0), NO_ROW);
}

TEST(KeyTables, FnTables) {
  // Each FN table lists its sticky, locking and plain variant in ascending code order.
  const KeyNameEntry fn1[] = {{0xFB, "Sticky FN1"}, {0xFD, "Locking FN1"}, {0xFF, "FN1"}};
  const KeyNameEntry fn2[] = {{0xFA, "Sticky FN2"}, {0xFC, "Locking FN2"}, {0xFE, "FN2"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Fn1KeyTable[i].code, fn1[i].code);
    EXPECT_STREQ(Fn1KeyTable[i].name, fn1[i].name);
    EXPECT_EQ(Fn2KeyTable[i].code, fn2[i].code);
    EXPECT_STREQ(Fn2KeyTable[i].name, fn2[i].name);
  }
}

// The FN tests are bit tests on the whole code: the FN2 test also passes
// the FN1 codes, and a modifier in the high byte does not matter.
TEST(KeyTables, FnTests) {
  // The exact-code checks reject 0xE0FF, which passes the FN1 test, and 0xFFFF, which passes both
  // tests, so the None code cannot be told apart from an FN key by the bit tests alone.
  const struct {
    std::uint16_t code;
    bool fn1Test, fn2Test, fn1Code, fn2Code;
  } cases[] = {
      {0x00FB, true, true, true, false},    {0x00FD, true, true, true, false},    {0x00FF, true, true, true, false},
      {0x00FA, false, true, false, true},   {0x00FC, false, true, false, true},   {0x00FE, false, true, false, true},
      {0xE0FF, true, true, false, false},   {0x01FA, false, true, false, false},  {0x00F8, false, false, false, false},
      {0x00F9, false, false, false, false}, {0x0004, false, false, false, false}, {0xFFFF, true, true, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(passes_fn1_test(c.code), c.fn1Test) << std::hex << c.code;
    EXPECT_EQ(passes_fn2_test(c.code), c.fn2Test) << std::hex << c.code;
    EXPECT_EQ(is_fn1_code(c.code), c.fn1Code) << std::hex << c.code;
    EXPECT_EQ(is_fn2_code(c.code), c.fn2Code) << std::hex << c.code;
  }
}

}  // namespace
}  // namespace chip
