/*
 * Gives control bars their default behaviour: the height comes from the widget's size hint, and
 * the docking frame is found by walking up the parents.
 */
#include "platform/ui/docview/control_bar.h"

#include <QWidget>

#include "platform/ui/docview/frame_wnd.h"

int CControlBar::CalcFixedHeight(int) const {
  QWidget* widget = GetWidget();
  // The width is ignored, and a bar with no widget is 0 high.
  return widget ? widget->sizeHint().height() : 0;
}

CFrameWnd* CControlBar::GetDockingFrame() const {
  for (CWnd* parent = GetParent(); parent; parent = parent->GetParent())
    if (auto* frame = dynamic_cast<CFrameWnd*>(parent)) return frame;
  return nullptr;
}

// A plain bar has no elements to update.
void CControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {}
