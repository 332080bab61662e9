// The framework's fixed ids: resource strings, commands, child-window ids of a
// frame and its bars, and the framework's own window messages. Numbers as the
// program's resources have always used them.
#pragma once

#include "platform/ui/win32/win_types.h"

// Strings.
inline constexpr UINT AFX_IDS_APP_TITLE = 0xE000;    // 57344, the application's name
inline constexpr UINT AFX_IDS_IDLEMESSAGE = 0xE001;  // 57345, the message pane when idle

// Commands.
inline constexpr UINT ID_SEPARATOR = 0;       // in a status bar: the message pane; in a toolbar: a gap
inline constexpr UINT ID_APP_ABOUT = 0xE140;  // 57664
inline constexpr UINT ID_APP_EXIT = 0xE141;
inline constexpr UINT ID_INDICATOR_CAPS = 0xE701;  // 59137
inline constexpr UINT ID_INDICATOR_NUM = 0xE702;   // 59138
inline constexpr UINT ID_INDICATOR_SCRL = 0xE703;  // 59139

// Child windows of a frame.
inline constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
inline constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;
inline constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;  // the view

// Frame styles.
inline constexpr DWORD FWS_ADDTOTITLE = 0x00008000;   // the title names the document
inline constexpr DWORD FWS_PREFIXTITLE = 0x00004000;  // ... before the application's title

// Control-bar styles.
inline constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
inline constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
inline constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
inline constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP;
inline constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM;
inline constexpr DWORD CBRS_TOOLTIPS = 0x0010;
inline constexpr DWORD CBRS_FLYBY = 0x0020;  // the command's prompt in the message pane on hover
inline constexpr DWORD CBRS_GRIPPER = 0x00400000;
inline constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0400;
inline constexpr DWORD TBSTYLE_FLAT = 0x0800;

// The framework's messages.
inline constexpr UINT WM_INITIALUPDATE = 0x0364;  // to a view, once, after its frame is complete
