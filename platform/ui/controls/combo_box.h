// Drop-down list combo boxes. The parent hears CBN_SELCHANGE only when the user
// chooses an item (with the mouse or the keyboard), never when the program
// selects one. A new or emptied list has no selection.
//
// The open list drops below its field, or opens above it when the screen has no
// room below, and never covers the field, whatever the Qt style. It shows up to
// 30 items and scrolls for the rest; a control placed with a rectangle that holds
// more than 30 items below its field shows as many as it holds.
#pragma once

#include <QStringList>

#include "platform/ui/window/wnd.h"

class CComboBox : public CWnd {
 public:
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  int AddString(const QString& text);  // index of the new item
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;                          // CB_ERR when nothing is selected
  int SetCurSel(int index);                       // CB_ERR for -1 (clears) and out of range
  int GetLBText(int index, QString& text) const;  // length, or CB_ERR
};
