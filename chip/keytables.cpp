// The key vocabulary tables and their lookups.
//
// Names and labels are kept exactly as the chip's tools have always shown
// them, misspellings and trailing blanks included: project files and users
// know the keys by these texts.
#include "chip/keytables.h"

namespace chip {

// code, name, scan code, virtual key, label
const KeyTableEntry KeyCodeTable[KEY_CODE_TABLE_ROWS] = {
    {0xFFFF, "None", 0, 0, ""},
    {0x0004, "Keyboard a and A", 0x1E, 0x41, "A"},
    {0x0005, "Keyboard b and B", 0x30, 0x42, "B"},
    {0x0006, "Keyboard c and C", 0x2E, 0x43, "C"},
    {0x0007, "Keyboard d and D", 0x20, 0x44, "D"},
    {0x0008, "Keyboard e and E", 0x12, 0x45, "E"},
    {0x0009, "Keyboard f and F", 0x21, 0x46, "F"},
    {0x000A, "Keyboard g and G", 0x22, 0x47, "G"},
    {0x000B, "Keyboard h and H", 0x23, 0x48, "H"},
    {0x000C, "Keyboard i and I", 0x17, 0x49, "I"},
    {0x000D, "Keyboard j and J", 0x24, 0x4A, "J"},
    {0x000E, "Keyboard k and K", 0x25, 0x4B, "K"},
    {0x000F, "Keyboard l and L", 0x26, 0x4C, "L"},
    {0x0010, "Keyboard m and M", 0x32, 0x4D, "M"},
    {0x0011, "Keyboard n and N", 0x31, 0x4E, "N"},
    {0x0012, "Keyboard o and O", 0x18, 0x4F, "O"},
    {0x0013, "Keyboard p and P", 0x19, 0x50, "P"},
    {0x0014, "Keyboard q and Q", 0x10, 0x51, "Q"},
    {0x0015, "Keyboard r and R", 0x13, 0x52, "R"},
    {0x0016, "Keyboard s and S", 0x1F, 0x53, "S"},
    {0x0017, "Keyboard t and T", 0x14, 0x54, "T"},
    {0x0018, "Keyboard u and U", 0x16, 0x55, "U"},
    {0x0019, "Keyboard v and V", 0x2F, 0x56, "V"},
    {0x001A, "Keyboard w and W", 0x11, 0x57, "W"},
    {0x001B, "Keyboard x and X", 0x2D, 0x58, "X"},
    {0x001C, "Keyboard y and Y - German: z and Z", 0x15, 0x59, "Y"},
    {0x001D, "Keyboard z and Z - German: y and Y", 0x2C, 0x5A, "Z"},
    {0x001E, "Keyboard 1 and !", 0x2, 0x31, "1"},
    {0x001F, "Keyboard 2 and @ - German: 2 and \\", 0x3, 0x32, "2"},
    {0x0020, "Keyboard 3 and # - German: 3 and §", 0x4, 0x33, "3"},
    {0x0021, "Keyboard 4 and $", 0x5, 0x34, "4"},
    {0x0022, "Keyboard 5 and %", 0x6, 0x35, "5"},
    {0x0023, "Keyboard 6 and ^ - German: 6 and &", 0x7, 0x36, "6"},
    {0x0024, "Keyboard 7 and & - German: 7 and /", 0x8, 0x37, "7"},
    {0x0025, "Keyboard 8 and * - German: 8 and (", 0x9, 0x38, "8"},
    {0x0026, "Keyboard 9 and ( - German: 9 and )", 0xA, 0x39, "9"},
    {0x0027, "Keyboard 0 and ) - German: 0 and =", 0xB, 0x30, "0"},
    {0x0028, "Keyboard Return", 0x1C, 0x0D, "Return"},
    {0x0029, "Keyboard ESCAPE", 0x1, 0x1B, "Esc"},
    {0x002A, "Keyboard Backspace", 0xE, 0x08, "Backspace"},
    {0x002B, "Keyboard Tab", 0xF, 0x09, "Tab"},
    {0x002C, "Keyboard SPACE", 0x39, 0x20, "Space"},
    {0x002D, "Keyboard - and _ - German: ß and ?", 0xC, 0xBD, "-"},
    {0x002E, "Keyboard = and + - German: ´ and `", 0xD, 0xBB, "="},
    {0x002F, "Keyboard [ and { - German: ü and Ü", 0x1A, 0xDB, "["},
    {0x0030, "Keyboard ] and } - German: + and *", 0x1B, 0xDD, "]"},
    {0x0031, "Keyboard \\ and | - German: # and \\", 0x2B, 0xDC, "\\"},
    {0x0032, "Keyboard (non US) # and ~ ", 0, 0xDC, "#2"},
    {0x0033, "Keyboard ; and : - German: ö and Ö", 0x27, 0xBA, ";"},
    {0x0034, "Keyboard ‘ and \" - German: ä and Ä", 0x28, 0xDE, "\""},
    {0x0035, "Keyboard ` and ~ - German: ^ and °", 0x29, 0xC0, "`"},
    {0x0036, "Keyboard , and < - German: , and ;", 0x33, 0xBC, ","},
    {0x0037, "Keyboard . and > - German: . And :", 0x34, 0xBE, "."},
    {0x0038, "Keyboard / and ? - German: - and _", 0x35, 0xBF, "/"},
    {0x0039, "Keyboard Caps Lock (not physically locking)", 0x3A, 0x14, "CapsLock"},
    {0x003A, "Keyboard F1", 0x3B, 0x70, "F1"},
    {0x003B, "Keyboard F2", 0x3C, 0x71, "F2"},
    {0x003C, "Keyboard F3", 0x3D, 0x72, "F3"},
    {0x003D, "Keyboard F4", 0x3E, 0x73, "F4"},
    {0x003E, "Keyboard F5", 0x3F, 0x74, "F5"},
    {0x003F, "Keyboard F6", 0x40, 0x75, "F6"},
    {0x0040, "Keyboard F7", 0x41, 0x76, "F7"},
    {0x0041, "Keyboard F8", 0x42, 0x77, "F8"},
    {0x0042, "Keyboard F9", 0x43, 0x78, "F9"},
    {0x0043, "Keyboard F10", 0x44, 0x79, "F10"},
    {0x0044, "Keyboard F11", 0x57, 0x7A, "F11"},
    {0x0045, "Keyboard F12", 0x58, 0x7B, "F12"},
    {0x0046, "Keyboard Print Screen (Mac: F13)", 0x54, 0x2C, "PrtScr)"},
    {0x0047, "Keyboard Scroll Lock (Mac: F14)", 0x46, 0x91, "ScrollLock"},
    {0x0048, "Keyboard Pause (Mac: F15)", 0x45, 0x13, "Pause"},
    {0x0049, "Keyboard Insert (Mac: Help)", 0x152, 0x2D, "Ins"},
    {0x004A, "Keyboard Home", 0x147, 0x24, "Home"},
    {0x004B, "Keyboard PageUp", 0x149, 0x21, "PgUp"},
    {0x004C, "Keyboard Delete Forward", 0x153, 0x2E, "Del"},
    {0x004D, "Keyboard End", 0x14F, 0x23, "End"},
    {0x004E, "Keyboard PageDown", 0x151, 0x22, "PgDn"},
    {0x004F, "Keyboard RightArrow", 0x14D, 0x27, "Right"},
    {0x0050, "Keyboard LeftArrow", 0x14B, 0x25, "Left"},
    {0x0051, "Keyboard DownArrow", 0x150, 0x28, "Down"},
    {0x0052, "Keyboard UpArrow", 0x148, 0x26, "Up"},
    {0x0053, "Keypad NumLock and Clear", 0x145, 0x90, "NumLock"},
    {0x0054, "Keypad /", 0x135, 0x6F, "Num/"},
    {0x0055, "Keypad *", 0x37, 0x6A, "Num*"},
    {0x0056, "Keypad -", 0x4A, 0x6D, "Num-"},
    {0x0057, "Keypad +", 0x4E, 0x6B, "Num+"},
    {0x0058, "Keypad ENTER", 0x11C, 0x0D, "Num-Enter"},
    {0x0059, "Keypad 1 and End", 0x4F, 0x61, "Num1"},
    {0x005A, "Keypad 2 and DownArrow", 0x50, 0x62, "Num2"},
    {0x005B, "Keypad 3 and PageDown", 0x51, 0x63, "Num3"},
    {0x005C, "Keypad 4 and LeftArrow", 0x4B, 0x64, "Num4"},
    {0x005D, "Keypad 5", 0x4C, 0x65, "Num5"},
    {0x005E, "Keypad 6 and RightArrow", 0x4D, 0x66, "Num6"},
    {0x005F, "Keypad 7 and Home", 0x47, 0x67, "Num7"},
    {0x0060, "Keypad 8 and UpArrow", 0x48, 0x68, "Num8"},
    {0x0061, "Keypad 9 and PageUp", 0x49, 0x69, "Num9"},
    {0x0062, "Keypad 0 and Insert", 0x52, 0x60, "Num0"},
    {0x0063, "Keypad . and Delete", 0x53, 0x6E, "Num."},
    {0x0064, "Keyboard non US \\ and | German: < and >", 0x56, 0xE2, "\\"},
    {0x0065, "Keyboard Application (Menu) ", 0x15D, 0x5D, "App"},
    {0x0066, "Keyboard Power", 0, 0, "Power"},
    {0x0067, "Keypad =", 0, 0, "Keypad ="},
    {0x0068, "Keyboard F13", 0, 0x7C, "F13"},
    {0x0069, "Keyboard F14", 0, 0x7D, "F14"},
    {0x006A, "Keyboard F15", 0, 0x7E, "F15"},
    {0x006B, "Keyboard F16", 0, 0x7F, "F16"},
    {0x006C, "Keyboard F17", 0, 0x80, "F17"},
    {0x006D, "Keyboard F18", 0, 0x81, "F18"},
    {0x006E, "Keyboard F19", 0, 0x82, "F19"},
    {0x006F, "Keyboard F20", 0, 0x83, "F20"},
    {0x0070, "Keyboard F21", 0, 0x84, "F21"},
    {0x0071, "Keyboard F22", 0, 0x85, "F22"},
    {0x0072, "Keyboard F23", 0, 0x86, "F23"},
    {0x0073, "Keyboard F24", 0, 0x87, "F24"},
    {0x0074, "Keyboard Execute", 0, 0x2B, "Execute"},
    {0x0075, "Keyboard Help", 0, 0x2F, "Help"},
    {0x0076, "Keyboard Menu", 0, 0, "Menu"},
    {0x0077, "Keyboard Select", 0, 0x29, "Select"},
    {0x0078, "Keyboard Stop", 0, 0, "Stop"},
    {0x0079, "Keyboard Again", 0, 0, "Again"},
    {0x007A, "Keyboard Undo", 0, 0, "Undo"},
    {0x007B, "Keyboard Cut", 0, 0, "Cut"},
    {0x007C, "Keyboard Copy", 0, 0, "Copy"},
    {0x007D, "Keyboard Paste", 0, 0, "Paste"},
    {0x007E, "Keyboard Find", 0, 0, "Find"},
    {0x007F, "Keyboard Mute", 0, 0xAD, "Mute"},
    {0x0080, "Keyboard Volume Up", 0, 0xAF, "VolUp"},
    {0x0081, "Keyboard Volume Down", 0, 0xAE, "VolDn"},
    {0x0082, "Keyboard Locking Caps Lock", 0, 0, "LockCaps"},
    {0x0083, "Keyboard Locking Num Lock", 0, 0, "LockNum"},
    {0x0084, "Keyboard Locking Scroll Lock", 0, 0, "LockScrol"},
    {0x0085, "Keypad Comma", 0, 0, "Keypad ,"},
    {0x0086, "Keypad Equal Sign", 0, 0, "Keypad Equal"},
    {0x0087, "Keyboard Kanji1", 0, 0, "Inatl1"},
    {0x0088, "Keyboard Kanji2", 0, 0, "Inatl2"},
    {0x0089, "Keyboard Kanji3", 0, 0, "Inatl3"},
    {0x008A, "Keyboard Kanji4", 0, 0, "Inatl4"},
    {0x008B, "Keyboard Kanji5", 0, 0, "Inatl5"},
    {0x008C, "Keyboard Kanji6", 0, 0, "Inatl6"},
    {0x008D, "Keyboard Kanji7", 0, 0, "Inatl7"},
    {0x008E, "Keyboard Kanji8", 0, 0, "Inatl8"},
    {0x008F, "Keyboard Kanji9", 0, 0, "Inatl9"},
    {0x0090, "Keyboard LANG1", 0, 0, "Lang1"},
    {0x0091, "Keyboard LANG2", 0, 0, "Lang2"},
    {0x0092, "Keyboard LANG3", 0, 0, "Lang3"},
    {0x0093, "Keyboard LANG4", 0, 0, "Lang4"},
    {0x0094, "Keyboard LANG5", 0, 0, "Lang5"},
    {0x0095, "Keyboard LANG6", 0, 0, "Lang6"},
    {0x0096, "Keyboard LANG7", 0, 0, "Lang7"},
    {0x0097, "Keyboard LANG8", 0, 0, "Lang8"},
    {0x0098, "Keyboard LANG9 ", 0, 0, "Lang9"},
    {0x0099, "Keyboard Alternate Erase", 0, 0, "AltErase"},
    {0x009A, "Keyboard SysReq/Attention", 0, 0, "SysReq"},
    {0x009B, "Keyboard Cance", 0, 0x03, "Cancel"},
    {0x009C, "Keyboard Clear", 0, 0x0C, "Clear"},
    {0x009D, "Keyboard Prior", 0, 0, "Prior"},
    {0x009E, "Keyboard Return", 0, 0, "Return"},
    {0x009F, "Keyboard Separator", 0, 0x6C, "Sep"},
    {0x00A0, "Keyboard Out", 0, 0, "Out"},
    {0x00A1, "Keyboard Oper", 0, 0, "Oper"},
    {0x00A2, "Keyboard Clear/Again", 0, 0, "ClrAgain"},
    {0x00A3, "Keyboard CrSel/Props", 0, 0xF7, "CrSe"},
    {0x00A4, "Keyboard ExSe", 0, 0xF8, "ExSe"},
    {0x00B0, "Keypad 00", 0, 0, "Keypad 00"},
    {0x00B1, "Keypad 000", 0, 0, "Keypad 000"},
    {0x00B2, "Thousands Separator", 0, 0, "Tsd. sep."},
    {0x00B3, "Decimal Separator", 0, 0, "Dec. sep."},
    {0x00B4, "Currency Unit", 0, 0, "Currency"},
    {0x00B5, "Curreny Sub-unit", 0, 0, "Sub currency"},
    {0x00B6, "Keypad (", 0, 0, "Keypad ("},
    {0x00B7, "Keypad )", 0, 0, "Keypad )"},
    {0x00B8, "Keypad {", 0, 0, "Keypad {"},
    {0x00B9, "Keypad }", 0, 0, "Keypad }"},
    {0x00BA, "Keypad Tab", 0, 0, "Keypad Tab"},
    {0x00BB, "Keypad Backspace", 0, 0, "Keypad Back"},
    {0x00BC, "Keypad A", 0, 0, "Keypad A"},
    {0x00BD, "Keypad B", 0, 0, "Keypad B"},
    {0x00BE, "Keypad C", 0, 0, "Keypad C"},
    {0x00BF, "Keypad D", 0, 0, "Keypad D"},
    {0x00C0, "Keypad E", 0, 0, "Keypad E"},
    {0x00C1, "Keypad F", 0, 0, "Keypad F"},
    {0x00C2, "Keypad XOR", 0, 0, "Keypad XOR"},
    {0x00C3, "Keypad ^", 0, 0, "Keypad ^"},
    {0x00C4, "Keypad %", 0, 0, "Keypad %"},
    {0x00C5, "Keypad <", 0, 0, "Keypad <"},
    {0x00C6, "Keypad >", 0, 0, "Keypad >"},
    {0x00C7, "Keypad &", 0, 0, "Keypad &"},
    {0x00C8, "Keypad &&", 0, 0, "Keypad &&"},
    {0x00C9, "Keypad |", 0, 0, "Keypad |"},
    {0x00CA, "Keypad ||", 0, 0, "Keypad ||"},
    {0x00CB, "Keypad :", 0, 0, "Keypad :"},
    {0x00CC, "Keypad #", 0, 0, "Keypad #"},
    {0x00CD, "Keypad Space", 0, 0, "Keypad Space"},
    {0x00CE, "Keypad @", 0, 0, "Keypad @"},
    {0x00CF, "Keypad !", 0, 0, "Keypad !"},
    {0x00D0, "Keypad Memory Store", 0, 0, "Keypad MS"},
    {0x00D1, "Keypad Memory Recal", 0, 0, "Keypad MR"},
    {0x00D2, "Keypad Memory Clear", 0, 0, "Keypad MC"},
    {0x00D3, "Keypad Memory Add", 0, 0, "Keypad M+"},
    {0x00D4, "Keypad Memory Subtract", 0, 0, "Keypad M-"},
    {0x00D5, "Keypad Memory Multiply ", 0, 0, "Keypad M*"},
    {0x00D6, "Keypad Memory Divide", 0, 0, "Keypad M/"},
    {0x00D7, "Keypad +/-", 0, 0, "Keypad +/-"},
    {0x00D8, "Keypad Clear", 0, 0, "Keypad Clr"},
    {0x00D9, "Keypad Clear Entry", 0, 0, "Keypad Clr 2"},
    {0x00DA, "Keypad Binary", 0, 0, "Keypad BIN"},
    {0x00DB, "Keypad Octa", 0, 0, "Keypad OCT"},
    {0x00DC, "Keypad Decima", 0, 0, "Keypad DEC"},
    {0x00DD, "Keypad Hexadecima", 0, 0, "Keypad HEX"},
    {0x00E0, "Keyboard LeftControl", 0x1D, 0xA2, "L-Ctr"},
    {0x00E1, "Keyboard LeftShift", 0x2A, 0xA0, "L-Shift"},
    {0x00E2, "Keyboard LeftAlt (Option)", 0x38, 0xA4, "L-Alt"},
    {0x00E3, "Keyboard LeftGUI (Windows/Command)", 0x15B, 0x5B, "L-Win"},
    {0x00E4, "Keyboard RightControl", 0x11D, 0xA3, "R-Ctr"},
    {0x00E5, "Keyboard RightShift", 0x36, 0xA1, "R-Shift"},
    {0x00E6, "Keyboard RightAlt (Option)", 0x138, 0xA5, "R-Alt"},
    {0x00E7, "Keyboard RighGUI (Windows/Command)", 0x15C, 0x5C, "R-Win"},
    {0x00E8, "Locking LeftControl", 0, 0, "Lock L-Ctrl"},
    {0x00E9, "Locking LeftShift", 0, 0, "Lock L-Shift"},
    {0x00EA, "Locking LeftAlt (Option)", 0, 0, "Lock L-Alt"},
    {0x00EB, "Locking LeftGUI (Windows/Command)", 0, 0, "Lock L-GUI"},
    {0x00EC, "Locking RightControl", 0, 0, "Lock R-Ctrl"},
    {0x00ED, "Locking RightShift", 0, 0, "Lock R-Shift"},
    {0x00EE, "Locking RightAlt (Option)", 0, 0, "Lock R-Alt"},
    {0x00EF, "Locking RighGUI (Windows/Command)", 0, 0, "Lock R-GUI"},
    {0x00F0, "Sticky LeftControl", 0, 0, "Sticky L-Ctrl"},
    {0x00F1, "Sticky LeftShift", 0, 0, "Sticky L-Shift"},
    {0x00F2, "Sticky LeftAlt (Option)", 0, 0, "Sticky L-Alt"},
    {0x00F3, "Sticky LeftGUI (Windows/Command)", 0, 0, "Sticky L-GUI"},
    {0x00F4, "Sticky RightControl", 0, 0, "Sticky R-Ctrl"},
    {0x00F5, "Sticky RightShift", 0, 0, "Sticky R-Shift"},
    {0x00F6, "Sticky RightAlt (Option)", 0, 0, "Sticky R-Alt"},
    {0x00F7, "Sticky RighGUI (Windows/Command)", 0, 0, "Sticky R-GUI"},
    {0x00F8, "Reserved", 0, 0, ""},
    {0x00F9, "Counting FN-Key", 0, 0, "Counting FN"},
    {0x00FA, "Sticky FN2", 0, 0, "Sticky FN2"},
    {0x00FB, "Sticky FN1", 0, 0, "Sticky FN1"},
    {0x00FC, "Locking FN2", 0, 0, "Lock FN2"},
    {0x00FD, "Locking FN1", 0, 0, "Lock FN1"},
    {0x00FE, "FN2", 0, 0, "FN2"},
    {0x00FF, "FN1", 0, 0, "FN1"},
    {0x0100, "Play", 0, 0xB0, "Play"},
    {0x0101, "Pause", 0, 0xB1, "Pause"},
    {0x0102, "Record", 0, 0xB2, "Record"},
    {0x0103, "Fast Forward", 0, 0xB3, "Fast Forward"},
    {0x0104, "Rewind", 0, 0xB4, "Rewind"},
    {0x0105, "Next Track", 0, 0xB5, "Next Track"},
    {0x0106, "Previous Track", 0, 0xB6, "Previous Track"},
    {0x0107, "Stop", 0, 0xB7, "Stop"},
    {0x0108, "Eject", 0, 0xB8, "Eject"},
    {0x0109, "Random Play", 0, 0xB9, "Random Play"},
    {0x010A, "Stop/Eject", 0, 0xCC, "Stop/Eject"},
    {0x010B, "Play/Pause", 0, 0xCD, "Play/Pause"},
    {0x010C, "Mute", 0, 0xE2, "Mute"},
    {0x010D, "Volume +", 0, 0xE9, "Volume +"},
    {0x010E, "Volume -", 0, 0xEA, "Volume -"},
    {0x010F, "Launch Word Processor", 0, 0, "Word App"},
    {0x0110, "Launch Text Editor", 0, 0, "Text App"},
    {0x0111, "Launch Spreadsheet", 0, 0, "Excel App"},
    {0x0112, "Launch Graphics Editor", 0, 0, "Gfx App"},
    {0x0113, "Launch Presentation App", 0, 0, "Present. App"},
    {0x0114, "Launch Database App", 0, 0, "DB App"},
    {0x0115, "Launch Emailer", 0, 0, "Emailer"},
    {0x0116, "Launch Newsreader", 0, 0, "Newsreader"},
    {0x0117, "Launch Voicemail", 0, 0, "Voicemail"},
    {0x0118, "Launch Address Book", 0, 0, "Addr. Book"},
    {0x0119, "Launch Calender", 0, 0, "Calender"},
    {0x011A, "Launch Calculator", 0, 0, "Calculator"},
    {0x011B, "Launch Local Browser", 0, 0, "Explorer"},
    {0x011C, "Launch Internet Browser", 0, 0, "WWW"},
    {0x011D, "Command Line", 0, 0, "Cmd Line"},
    {0x011E, "Help Center", 0, 0, "Help Center"},
    {0x011F, "Find", 0, 0, "Find"},
    {0x0300, "Mouse Right", 0, 0, "Mouse Right"},
    {0x0301, "Mouse Left", 0, 0, "Mouse Left"},
    {0x0302, "Mouse Down", 0, 0, "Mouse Down"},
    {0x0303, "Mouse Up", 0, 0, "Mouse Up"},
    {0x0305, "Mouse Down/Right (Rev. 101A)", 0, 0, "Mouse Down/Right"},
    {0x0306, "Mouse Down/Left (Rev. 101A)", 0, 0, "Mouse Down/Left"},
    {0x0309, "Mouse Up/Right (Rev. 101A)", 0, 0, "Mouse Up/Right"},
    {0x030A, "Mouse Up/Left (Rev. 101A)", 0, 0, "Mouse Up/Left"},
    {0x0310, "Mouse Left Button", 0, 0, "Mouse L-Btn"},
    {0x0311, "Mouse Right Button", 0, 0, "Mouse R-Btn"},
    {0x0312, "Mouse Center Button", 0, 0, "Mouse C-Button"},
    {0x0313, "Mouse Button 4", 0, 0, "Mouse Btn 4"},
    {0x0314, "Mouse Button 5", 0, 0, "Mouse Btn 5"},
    {0x0315, "Mouse Button 6", 0, 0, "Mouse Btn 6"},
    {0x0316, "Mouse Button 7", 0, 0, "Mouse Btn 7"},
    {0x0317, "Mouse Button 8", 0, 0, "Mouse Btn 8"},
    {0x0400, "DAC0 Off", 0, 0, "DAC0\nOff"},
    {0x0401, "DAC0 Max", 0, 0, "DAC0\nMax"},
    {0x0402, "DAC0 step up", 0, 0, "DAC0\nstep up"},
    {0x0403, "DAC0 step down", 0, 0, "DAC0\nstep down"},
    {0x0404, "DAC0 step up+wrap", 0, 0, "DAC0\nstep up+wrap"},
    {0x0405, "DAC0 dimm up", 0, 0, "DAC0\nOff"},
    {0x0406, "DAC0 dim down", 0, 0, "DAC0\ndim down"},
    {0x0407, "DAC0 dim up/down", 0, 0, "DAC0\ndim up/down"},
    {0x0408, "DAC0 toggle (Rev. 101B)", 0, 0, "DAC0\ntoggle"},
    {0x0410, "DAC1 Off", 0, 0, "DAC1\nOff"},
    {0x0411, "DAC1 Max", 0, 0, "DAC1\nMax"},
    {0x0412, "DAC1 step up", 0, 0, "DAC1\nstep up"},
    {0x0413, "DAC1 step down", 0, 0, "DAC1\nstep down"},
    {0x0414, "DAC1 step up+wrap", 0, 0, "DAC1\nstep up+wrap"},
    {0x0415, "DAC1 dimm up", 0, 0, "DAC1\nOff"},
    {0x0416, "DAC1 dim down", 0, 0, "DAC1\ndim down"},
    {0x0417, "DAC1 dim up/down", 0, 0, "DAC1\ndim up/down"},
    {0x0418, "DAC1 toggle (Rev. 101B)", 0, 0, "DAC1\ntoggle"},
    {0x0420, "PWM0 Off", 0, 0, "PWM0\nOff"},
    {0x0421, "PWM0 Max", 0, 0, "PWM0\nMax"},
    {0x0422, "PWM0 step up", 0, 0, "PWM0\nstep up"},
    {0x0423, "PWM0 step down", 0, 0, "PWM0\nstep down"},
    {0x0424, "PWM0 step up+wrap", 0, 0, "PWM0\nstep up+wrap"},
    {0x0425, "PWM0 dimm up", 0, 0, "PWM0\nOff"},
    {0x0426, "PWM0 dim down", 0, 0, "PWM0\ndim down"},
    {0x0427, "PWM0 dim up/down", 0, 0, "PWM0\ndim up/down"},
    {0x0428, "PWM0 toggle (Rev. 101B)", 0, 0, "PWM0\ntoggle"},
    {0x0430, "PWM1 Off", 0, 0, "PWM1\nOff"},
    {0x0431, "PWM1 Max", 0, 0, "PWM1\nMax"},
    {0x0432, "PWM1 step up", 0, 0, "PWM1\nstep up"},
    {0x0433, "PWM1 step down", 0, 0, "PWM1\nstep down"},
    {0x0434, "PWM1 step up+wrap", 0, 0, "PWM1\nstep up+wrap"},
    {0x0435, "PWM1 dimm up", 0, 0, "PWM1\nOff"},
    {0x0436, "PWM1 dim down", 0, 0, "PWM1\ndim down"},
    {0x0437, "PWM1 dim up/down", 0, 0, "PWM1\ndim up/down"},
    {0x0438, "PWM1 toggle (Rev. 101B)", 0, 0, "PWM1\ntoggle"},
    {0x0440, "PWM2 Off", 0, 0, "PWM2\nOff"},
    {0x0441, "PWM2 Max", 0, 0, "PWM2\nMax"},
    {0x0442, "PWM2 step up", 0, 0, "PWM2\nstep up"},
    {0x0443, "PWM2 step down", 0, 0, "PWM2\nstep down"},
    {0x0444, "PWM2 step up+wrap", 0, 0, "PWM2\nstep up+wrap"},
    {0x0445, "PWM2 dimm up", 0, 0, "PWM2\nOff"},
    {0x0446, "PWM2 dim down", 0, 0, "PWM2\ndim down"},
    {0x0447, "PWM2 dim up/down", 0, 0, "PWM2\ndim up/down"},
    {0x0448, "PWM2 toggle (Rev. 101B)", 0, 0, "PWM2\ntoggle"},
};

// Eight rows, one for each modifier usage in ascending order, so row r holds 0xE0 + r.
// find_modifier searches this table by a key code's high byte and returns the row it finds. Its
// short names are its own and differ from KeyCodeTable's labels for the same usages, such as
// "L-CTRL" against "L-Ctr".
const KeyNameEntry ModifierTable[MODIFIER_TABLE_ROWS] = {
    {0x00E0, "L-CTRL"}, {0x00E1, "L-Shift"}, {0x00E2, "L-ALT"}, {0x00E3, "L-GUI"},
    {0x00E4, "R-CTRL"}, {0x00E5, "R-Shift"}, {0x00E6, "R-ALT"}, {0x00E7, "R-GUI"},
};

// The modifier-key rows of KeyCodeTable with the labels of a press.
const KeyTableEntry ModifierPressTable[MODIFIER_PRESS_TABLE_ROWS] = {
    {0x00E0, "Keyboard LeftControl", 0x1D, 0xA2, "L-Ctr Down"},
    {0x00E1, "Keyboard LeftShift", 0x2A, 0xA0, "L-Shift Down"},
    {0x00E2, "Keyboard LeftAlt (Option)", 0x38, 0xA4, "L-Alt Down"},
    {0x00E3, "Keyboard LeftGUI (Windows/Command)", 0x15B, 0x5B, "L-Win Down"},
    {0x00E4, "Keyboard RightControl", 0x11D, 0xA3, "R-Ctr Down"},
    {0x00E5, "Keyboard RightShift", 0x36, 0xA1, "R-Shift Down"},
    {0x00E6, "Keyboard RightAlt (Option)", 0x138, 0xA5, "R-Alt Down"},
    {0x00E7, "Keyboard RighGUI (Windows/Command)", 0x15C, 0x5C, "R-Win Down"},
};

// The three FN1 codes. is_fn1_code needs a code equal to one of them, while passes_fn1_test only
// needs a code to contain every bit of one of them. Both only ask whether some row matches, so the
// row order does not change their answer.
const KeyNameEntry Fn1KeyTable[FN1_KEY_TABLE_ROWS] = {
    {0x00FB, "Sticky FN1"},
    {0x00FD, "Locking FN1"},
    {0x00FF, "FN1"},
};

// The three FN2 codes, used in the same two ways as Fn1KeyTable. Each FN2 code lacks bit 0, which
// the FN1 code above it has set (0xFA and 0xFB, 0xFC and 0xFD, 0xFE and 0xFF). That is why every
// FN1 code also passes the FN2 mask test, but no FN2 code passes the FN1 test.
const KeyNameEntry Fn2KeyTable[FN2_KEY_TABLE_ROWS] = {
    {0x00FA, "Sticky FN2"},
    {0x00FC, "Locking FN2"},
    {0x00FE, "FN2"},
};

namespace {

// Linear scan shared by every lookup here: it returns the index of the first row the predicate
// accepts, or NO_ROW when none does. N is deduced from the table's declared bound. When several
// rows match, as with the many rows whose scanCode is 0, the earliest row wins.
template <typename Row, int N, typename Match>
int first_row(const Row (&table)[N], Match match) {
  for (int row = 0; row < N; ++row) {
    // Returning on the first match means a later row with the same key value is never reported.
    if (match(table[row])) return row;
  }
  return NO_ROW;
}

// True when some row's code has all of its set bits present in `code`, the high byte included.
// Every FN row has a zero high byte, so a modifier or class byte in `code` never stops a match.
template <int N>
bool passes_mask_test(std::uint16_t code, const KeyNameEntry (&table)[N]) {
  // Worked for Fn1KeyTable: 0x00FD & 0x00FB = 0x00F9, not 0x00FB, so row 0 misses, but 0x00FD &
  // 0x00FD matches row 1 and the test passes. 0x00F9 (Counting FN) misses all three rows, because
  // against 0x00FF it keeps only 0x00F9.
  return first_row(table, [code](const KeyNameEntry& e) { return (code & e.code) == e.code; }) !=
         NO_ROW;
}

// Exact membership: the whole 16-bit code must equal a row's code. So 0xE0FF, which is FN1 with a
// left-control high byte, is not one of Fn1KeyTable's codes, although it passes the mask test.
template <int N>
bool is_one_of(std::uint16_t code, const KeyNameEntry (&table)[N]) {
  return first_row(table, [code](const KeyNameEntry& e) { return e.code == code; }) != NO_ROW;
}

}  // namespace

// Row of the exact 16-bit code in KeyCodeTable, or NO_ROW. Codes with no row give NO_ROW: the gaps
// 0x00A5 to 0x00AF and 0x0304, every macro code (0x02xx), and every plain code that carries a
// modifier. A caller holding 0xE104 must therefore search with key_part's 0x0004 instead.
int find_key_by_code(std::uint16_t code) {
  return first_row(KeyCodeTable, [code](const KeyTableEntry& e) { return e.code == code; });
}

// Same search, but a missing code maps to KEY_ROW_NONE instead of NO_ROW, so for example 0x0205 or
// 0xE104 come back as KEY_ROW_NONE.
int find_key_row_or_none(std::uint16_t code) {
  const int row = find_key_by_code(code);
  // Only NO_ROW is replaced. A found row passes through unchanged, including row 0 (None) for
  // 0xFFFF.
  return row == NO_ROW ? KEY_ROW_NONE : row;
}

// Label shown for an exact code. 0x0029 gives "Esc", while 0x0205 (a macro) and 0xE104 (a with a
// modifier) give the empty string because they have no row. The pointer refers to the static table
// or a string literal, so it stays valid for the whole run and must not be freed.
const char* key_label(std::uint16_t code) {
  const int row = find_key_by_code(code);
  // A miss gives the same empty text that the None and Reserved rows carry, so an empty label does
  // not tell a miss apart from those rows.
  return row == NO_ROW ? "" : KeyCodeTable[row].label;
}

// Keeps bits 16 to 27 of lParam. The table marks extended keys with 0x100 above the 8-bit scan
// code, as Insert's 0x152 against Keypad 0's 0x52 shows. For example, 0x01520001 shifts to 0x0152
// and keeps 0x152, Insert's row. 0xC0520001 shifts to 0xC052 and the mask drops the top nibble,
// leaving 0x052, the row of Keypad 0 and Insert.
std::uint16_t key_scan_value(std::intptr_t lParam) {
  // Converting to uintptr_t first makes the shift of a negative lParam a plain unsigned shift. The
  // mask then keeps 12 bits, so the result is at most 0x0FFF.
  return static_cast<std::uint16_t>((static_cast<std::uintptr_t>(lParam) >> 16) & 0x0FFF);
}

// First KeyCodeTable row with this scan value, or KEY_ROW_NONE. The extended bit tells keys apart:
// 0x1C finds Keyboard Return (0x0028) and 0x11C finds Keypad ENTER (0x0058). A value of 0 matches
// the None row first, because row 0 and every row without a known scan code hold 0. A modifier
// key's scan value finds its KeyCodeTable row; for example, 0x2A gives LeftShift (0x00E1).
int find_key_by_scan_code(std::uint16_t scanValue) {
  const int row = first_row(
      KeyCodeTable, [scanValue](const KeyTableEntry& e) { return e.scanCode == scanValue; });
  return row == NO_ROW ? KEY_ROW_NONE : row;
}

// Row of a modifier usage in ModifierTable, taken from a key code's high byte. For example,
// modifier_part(0xE104) = 0xE1 finds row 1, "L-Shift". The byte 0x00, which is the high byte of an
// unmodified plain code, and bytes such as 0x05 find no row and give NO_ROW.
int find_modifier(std::uint8_t highByte) {
  // The uint8_t widens to compare with the 16-bit row code, so only 0xE0 to 0xE7 can match.
  return first_row(ModifierTable, [highByte](const KeyNameEntry& e) { return e.code == highByte; });
}

// Row of a modifier key in ModifierPressTable by its usage byte, with 0xE0 to 0xE7 giving rows 0
// to 7. The row carries the same code, name and scan codes as KeyCodeTable's row for that usage,
// but with the press label, such as "L-Shift Down".
int find_modifier_press_by_code(std::uint8_t keyByte) {
  return first_row(ModifierPressTable,
                   [keyByte](const KeyTableEntry& e) { return e.code == keyByte; });
}

// True only for the eight usages 0xE0 to 0xE7. The locking (0xE8 to 0xEF) and sticky (0xF0 to
// 0xF7) modifier codes of KeyCodeTable are not in ModifierPressTable, so they give false.
bool is_modifier_key(std::uint8_t keyByte) {
  return find_modifier_press_by_code(keyByte) != NO_ROW;
}

// Row of a modifier key in ModifierPressTable by a key_scan_value result, or NO_ROW for any other
// key, including scan value 0. Unlike find_key_by_scan_code, it does not map a miss to
// KEY_ROW_NONE. For example, 0x38 finds LeftAlt (row 2) and 0x138 finds RightAlt (row 6), so the
// extended bit keeps left and right apart.
int find_modifier_press_by_scan_code(std::uint16_t scanValue) {
  return first_row(ModifierPressTable,
                   [scanValue](const KeyTableEntry& e) { return e.scanCode == scanValue; });
}

// Mask test against Fn1KeyTable: any code whose bits include all of 0x00FB, 0x00FD or 0x00FF
// passes. So besides the three FN1 codes, 0xE0FF and 0xFFFF (None) also pass, while the FN2 codes
// fail.
bool passes_fn1_test(std::uint16_t code) { return passes_mask_test(code, Fn1KeyTable); }
// Mask test against Fn2KeyTable: each FN2 code passes, and so does each FN1 code (0x00FF & 0x00FA
// = 0x00FA), as well as 0xFFFF. 0x00F9 fails because 0x00F9 & 0x00FA = 0x00F8.
bool passes_fn2_test(std::uint16_t code) { return passes_mask_test(code, Fn2KeyTable); }
// Exact test: true only for 0x00FB, 0x00FD and 0x00FF.
bool is_fn1_code(std::uint16_t code) { return is_one_of(code, Fn1KeyTable); }
// Exact test: true only for 0x00FA, 0x00FC and 0x00FE, so an FN1 code that passes the FN2 mask
// test still gives false here.
bool is_fn2_code(std::uint16_t code) { return is_one_of(code, Fn2KeyTable); }

}  // namespace chip
