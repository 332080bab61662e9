// What a window is created with, as PreCreateWindow may change it and OnCreate
// receives it.
#pragma once

#include <QString>

#include "platform/ui/win32/win_types.h"

inline constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

struct CREATESTRUCT {
  void* lpCreateParams = nullptr;  // a CCreateContext for frames and views
  UINT hMenu = 0;                  // a top-level window's menu resource; a child's id
  HWND hwndParent = nullptr;
  int cy = CW_USEDEFAULT;
  int cx = CW_USEDEFAULT;
  int y = CW_USEDEFAULT;
  int x = CW_USEDEFAULT;
  DWORD style = 0;
  QString lpszName;
  DWORD dwExStyle = 0;
};
using LPCREATESTRUCT = CREATESTRUCT*;
