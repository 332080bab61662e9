// Command, resource and control numbers of the editor's frame and view.
#pragma once

#include "platform/ui/win32/afx_ids.h"
#include "platform/ui/win32/win_types.h"

// Toolbar commands (their tooltips are strings of the same numbers).
inline constexpr UINT ID_NEW_PROJECT = 32772;
inline constexpr UINT ID_OPEN_PROJECT = 32773;
inline constexpr UINT ID_SAVE_PROJECT = 32774;
inline constexpr UINT ID_WRITE_DATA = 32775;
inline constexpr UINT ID_READ_DEVICE_DATA = 32776;
inline constexpr UINT ID_ERASE_DEVICE = 32777;
inline constexpr UINT ID_DEVICE_INFO = 32778;
inline constexpr UINT ID_SET_MACROS = 32779;
inline constexpr UINT ID_HOT_TRACK_KEYS = 32780;

// Menu commands (the About command is the framework's ID_APP_ABOUT).
inline constexpr UINT ID_FUNCTIONS_ERASE = 32781;
inline constexpr UINT ID_FUNCTIONS_READ = 32782;
inline constexpr UINT ID_FILE_OPEN_PROJECT = 32786;
inline constexpr UINT ID_FILE_NEW_PROJECT = 32787;
inline constexpr UINT ID_FILE_SAVE_AS = 32788;
inline constexpr UINT ID_FILE_EXIT_EDITOR = 32789;

// Resources.
inline constexpr UINT IDR_MAINFRAME = 128;
inline constexpr UINT IDD_ABOUTBOX = 100;
inline constexpr UINT IDD_SOLVAEDITOR_FORM = 101;
inline constexpr UINT IDC_VERSION_TEXT = 1037;

// Status-bar pane ids (the lock panes are the framework's ID_INDICATOR_...).
inline constexpr UINT ID_INDICATOR_VERSION = 101;
inline constexpr UINT ID_INDICATOR_FILL = 102;
inline constexpr UINT ID_INDICATOR_POSITION = 103;

// Controls of the form.
inline constexpr int IDC_TAB_VIEWS = 1000;
inline constexpr int IDC_EDIT_PIN = 1001;
inline constexpr int IDC_PIN_DEFAULT = 1002;
inline constexpr int IDC_LOCK_MODE = 1003;
inline constexpr int IDC_DEBOUNCE = 1038;
