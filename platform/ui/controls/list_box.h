// List boxes of one column of texts, in the order they were added. With
// LBS_NOTIFY the parent hears LBN_SELCHANGE when the user selects another item
// and LBN_DBLCLK on a double click, never when the program selects one.
#pragma once

#include "platform/ui/window/wnd.h"

inline constexpr DWORD LBS_NOTIFY = 0x0001;
inline constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
inline constexpr int LB_ERR = -1;
inline constexpr UINT LBN_SELCHANGE = 1;
inline constexpr UINT LBN_DBLCLK = 2;

class CListBox : public CWnd {
 public:
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  int AddString(const QString& text);  // index of the new item, or LB_ERR
  void ResetContent();
  int GetCount() const;
  int GetText(int index, QString& text) const;  // length, or LB_ERR
  int GetCurSel() const;                        // LB_ERR when nothing is selected
  int SetCurSel(int index);                     // LB_ERR for -1 (clears) and out of range
};
