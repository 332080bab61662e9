// Toolbars: a row of command buttons along the top of a frame. LoadToolBar takes
// the toolbar registered under a resource id: the command ids in order (0 makes
// a gap) and one strip of images side by side, one per command. Each button is
// the frame's action of its command, so it follows the same enable and check
// state as the menu item of that id (a checked command shows its button
// pressed). With CBRS_TOOLTIPS a button's tool tip is the part of its command's
// string after "\n", and so is its accessible name; with CBRS_FLYBY the message
// pane shows the command's prompt (the part before "\n") while the mouse is on
// the button, and the idle message again when it leaves.
#pragma once

#include <QImage>
#include <vector>

#include "platform/ui/docview/control_bar.h"
#include "platform/ui/win32/afx_ids.h"

class QToolButton;

namespace ui {

struct ToolBarResource {
  int imageSize = 16;         // the images are square
  std::vector<UINT> buttons;  // command ids; ID_SEPARATOR (0) for a gap
  QImage images;              // the commands' images side by side, in button order
};

void RegisterToolBar(UINT id, ToolBarResource toolBar);
const ToolBarResource* FindToolBar(UINT id);

}  // namespace ui

class CToolBar : public CControlBar {
 public:
  // The bar as a child of its frame; borders are the margins around the buttons.
  BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = TBSTYLE_FLAT, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                const CRect& borders = CRect(0, 0, 0, 0), UINT id = AFX_IDW_TOOLBAR);
  BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_TOOLBAR);
  // The buttons of toolbar resource `resourceId`; FALSE when there is none or
  // the bar does not belong to a frame.
  BOOL LoadToolBar(UINT resourceId);
  BOOL SetButtons(const ui::ToolBarResource& toolBar);

  int GetCount() const;
  UINT GetItemID(int index) const;
  int CommandToIndex(UINT id) const;  // -1 when the bar has no such button
  void GetItemRect(int index, CRect* rect) const;
  // The button widget at index (null for a gap).
  QToolButton* GetButton(int index) const;

  int CalcFixedHeight(int width) const override;

 private:
  std::vector<UINT> m_ids;
};

class CMFCToolBar : public CToolBar {};
