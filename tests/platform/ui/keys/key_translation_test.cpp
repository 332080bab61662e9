/*
 * Checks the pure key translations used to build Windows-style key messages from Qt events. Linux
 * input-event codes and X native scan codes become set-1 scan codes, with 0x100 marking extended
 * keys and 0 for a code with no key. Qt key, modifiers and text become the character codes of
 * WM_CHAR, and the Qt key or the scan-code position becomes a virtual key. Further checks decide
 * whether a key is a system key and pack the lParam of a key message.
 */
#include "platform/ui/keys/key_translation.h"

#include <gtest/gtest.h>

#include "platform/ui/win32/win_messages.h"

namespace {

// One table row: the input-event code, the expected set-1 code, and the key's name for failure
// messages.
struct ScanCase {
  unsigned evdev;
  WORD set1;  // make code, 0x100 for the E0-prefixed keys
  const char* key;
};

// Scan code set 1 make codes of the PC keyboard.
// clang-format off
const ScanCase kScanCases[] = {
    {1, 0x01, "Esc"},           {2, 0x02, "1"},            {11, 0x0B, "0"},
    {14, 0x0E, "Backspace"},    {15, 0x0F, "Tab"},         {16, 0x10, "Q"},
    {28, 0x1C, "Enter"},        {29, 0x1D, "left Ctrl"},   {30, 0x1E, "A"},
    {42, 0x2A, "left Shift"},   {43, 0x2B, "backslash"},   {54, 0x36, "right Shift"},
    {55, 0x37, "keypad *"},     {56, 0x38, "left Alt"},    {57, 0x39, "Space"},
    {58, 0x3A, "Caps Lock"},    {59, 0x3B, "F1"},          {68, 0x44, "F10"},
    {69, 0x145, "Num Lock"},    {70, 0x46, "Scroll Lock"}, {71, 0x47, "keypad 7"},
    {74, 0x4A, "keypad -"},     {78, 0x4E, "keypad +"},    {83, 0x53, "keypad ."},
    {86, 0x56, "102nd key"},    {87, 0x57, "F11"},         {88, 0x58, "F12"},
    {96, 0x11C, "keypad Enter"}, {97, 0x11D, "right Ctrl"}, {98, 0x135, "keypad /"},
    {99, 0x137, "Print Screen"}, {100, 0x138, "right Alt"}, {102, 0x147, "Home"},
    {103, 0x148, "Up"},         {104, 0x149, "Page Up"},   {105, 0x14B, "Left"},
    {106, 0x14D, "Right"},      {107, 0x14F, "End"},       {108, 0x150, "Down"},
    {109, 0x151, "Page Down"},  {110, 0x152, "Insert"},    {111, 0x153, "Delete"},
    {119, 0x45, "Pause"},       {125, 0x15B, "left Windows"}, {126, 0x15C, "right Windows"},
    {127, 0x15D, "Menu"},       {183, 0x64, "F13"},        {194, 0x76, "F24"},
    {0, 0, "no key"},           {84, 0, "unused 84"},      {600, 0, "beyond the table"},
};
// clang-format on

TEST(Set1ScanCode, FromInputEventCode) {
  // This includes rows with no key: code 0, a hole in the table and a code past its end, all
  // expected to give 0.
  for (const ScanCase& c : kScanCases)
    EXPECT_EQ(ui::Set1ScanCodeFromEvdev(c.evdev), c.set1) << c.key << " (input code " << c.evdev << ")";
}

TEST(Set1ScanCode, NativeScanCodeIsInputCodePlusEight) {
  // X native codes are the input-event code plus 8: 38 becomes 30 and gives 0x1E, and 105 becomes
  // 97 and gives the extended 0x11D.
  EXPECT_EQ(ui::Set1ScanCodeFromNative(30 + 8), 0x1E);
  EXPECT_EQ(ui::Set1ScanCodeFromNative(97 + 8), 0x11D);
  // A native code of 8 is input code 0, which is no key. A native 0, below the offset, also gives
  // 0.
  EXPECT_EQ(ui::Set1ScanCodeFromNative(8), 0);
  EXPECT_EQ(ui::Set1ScanCodeFromNative(0), 0);  // platforms that give none
}

// One case: key, modifiers, the text the platform gave, and the expected character codes. An empty
// vector means no character message.
struct CharCase {
  int key;
  Qt::KeyboardModifiers mods;
  const char16_t* text;
  std::vector<UINT> codes;
};

// Ctrl with a letter gives the letter's position, whatever the text says: X gives 'X' - 'A' + 1 =
// 24, even with text "x". Ctrl with Alt is AltGr and keeps the typed text. Alt with a letter,
// Ctrl+1, Left and Delete give no character.
TEST(CharCodes, AsTheKeyboardTranslationGivesThem) {
  const CharCase cases[] = {
      {Qt::Key_A, Qt::NoModifier, u"a", {'a'}},
      {Qt::Key_A, Qt::ShiftModifier, u"A", {'A'}},
      {Qt::Key_C, Qt::ControlModifier, u"\x03", {3}},
      {Qt::Key_V, Qt::ControlModifier, u"", {22}},  // whatever text the platform gives
      {Qt::Key_X, Qt::ControlModifier, u"x", {24}},
      {Qt::Key_A, Qt::ControlModifier, u"", {1}},
      {Qt::Key_BracketLeft, Qt::ControlModifier, u"", {27}},
      {Qt::Key_Backspace, Qt::ControlModifier, u"", {127}},
      {Qt::Key_Backspace, Qt::NoModifier, u"\b", {8}},
      {Qt::Key_Tab, Qt::NoModifier, u"\t", {9}},
      {Qt::Key_Return, Qt::NoModifier, u"\r", {13}},
      {Qt::Key_Enter, Qt::KeypadModifier, u"\r", {13}},
      {Qt::Key_Escape, Qt::NoModifier, u"\x1b", {27}},
      {Qt::Key_Agrave, Qt::NoModifier, u"\u00e0", {224}},
      {Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, u"@", {'@'}},  // AltGr
      {Qt::Key_A, Qt::AltModifier, u"a", {}},                            // a system character
      {Qt::Key_1, Qt::ControlModifier, u"1", {}},
      {Qt::Key_Left, Qt::NoModifier, u"", {}},
      {Qt::Key_Delete, Qt::NoModifier, u"\x7f", {}},
  };
  for (const CharCase& c : cases)
    EXPECT_EQ(ui::CharCodesFromKey(c.key, c.mods, QString::fromUtf16(c.text)), c.codes)
        << "key 0x" << std::hex << c.key << " modifiers 0x" << c.mods.toInt();
}

// Letters map to their upper-case code (A to 0x41). A shifted symbol goes by its position: '!' on
// scan 0x02 gives '1'. Keypad and function keys map by offset: keypad 5 gives VK_NUMPAD0 + 5, and
// F5 gives VK_F1 + 4.
TEST(VirtualKeys, ByKeyOrByPosition) {
  EXPECT_EQ(ui::VirtualKeyFromKey(Qt::Key_A, Qt::NoModifier, 0x1E), 0x41u);
  EXPECT_EQ(ui::VirtualKeyFromKey(Qt::Key_Space, Qt::NoModifier, 0x39), VK_SPACE);
  EXPECT_EQ(ui::VirtualKeyFromKey(Qt::Key_Exclam, Qt::ShiftModifier, 0x02), static_cast<UINT>('1'));
  EXPECT_EQ(ui::VirtualKeyFromKey(Qt::Key_Minus, Qt::NoModifier, 0x0C), VK_OEM_MINUS);
  EXPECT_EQ(ui::VirtualKeyFromKey(Qt::Key_5, Qt::KeypadModifier, 0x4C), VK_NUMPAD0 + 5);
  EXPECT_EQ(ui::VirtualKeyFromKey(Qt::Key_F5, Qt::NoModifier, 0x3F), VK_F1 + 4);
  // Control maps to the generic VK_CONTROL even with the right key's extended scan 0x11D.
  EXPECT_EQ(ui::VirtualKeyFromKey(Qt::Key_Control, Qt::ControlModifier, 0x11D), VK_CONTROL);
  // Scan 0x15C is the right Windows key in the table above, so Meta gives the code after VK_LWIN.
  EXPECT_EQ(ui::VirtualKeyFromKey(Qt::Key_Meta, Qt::NoModifier, 0x15C), VK_LWIN + 1);
  EXPECT_EQ(ui::VirtualKeyFromKey(Qt::Key_Return, Qt::NoModifier, 0x1C), VK_RETURN);
}

// Alt alone, F10, or Alt with a key make system keys. Adding Ctrl (AltGr) or using Shift alone
// does not.
TEST(KeyMessages, SystemKeys) {
  EXPECT_TRUE(ui::IsSystemKey(Qt::Key_Alt, Qt::NoModifier));
  EXPECT_TRUE(ui::IsSystemKey(Qt::Key_F10, Qt::NoModifier));
  EXPECT_TRUE(ui::IsSystemKey(Qt::Key_A, Qt::AltModifier));
  EXPECT_FALSE(ui::IsSystemKey(Qt::Key_A, Qt::AltModifier | Qt::ControlModifier));
  EXPECT_FALSE(ui::IsSystemKey(Qt::Key_A, Qt::ShiftModifier));
}

TEST(KeyMessages, LParamFields) {
  // repeat count 1 | scan << 16 | extended << 24 | Alt << 29 | previous << 30 | up << 31
  EXPECT_EQ(ui::KeyMessageLParam(0x1E, false, false, false), LPARAM{0x001E0001});
  // The previous-state flag adds bit 30: 0x001E0001 becomes 0x401E0001.
  EXPECT_EQ(ui::KeyMessageLParam(0x1E, false, true, false), LPARAM{0x401E0001});
  // The up flag adds bit 31 as well, giving 0xC01E0001.
  EXPECT_EQ(ui::KeyMessageLParam(0x1E, false, true, true), LPARAM{0xC01E0001});
  // The 0x100 of an extended scan code lands on bit 24, so 0x11D shows as 0x11D in bits 16 to 24.
  EXPECT_EQ(ui::KeyMessageLParam(0x11D, false, true, true), LPARAM{0xC11D0001});
  // The Alt flag is bit 29: 0x20000000 on top of the scan and the count.
  EXPECT_EQ(ui::KeyMessageLParam(0x38, true, false, false), LPARAM{0x20380001});
  // The key dialogs read the scan value with the extended flag as 0x100.
  EXPECT_EQ((ui::KeyMessageLParam(0x11C, false, true, true) >> 16) & 0x0FFF, 0x11C);
}

}  // namespace
