/*
 * Begins a QPainter on the window only during its paint event, and ends it on destruction.
 */
#include "platform/ui/controls/paint_dc.h"

#include <QWidget>

#include "platform/ui/window/wnd.h"

CPaintDC::CPaintDC(CWnd* wnd) {
  QWidget* widget = wnd ? wnd->GetWidget() : nullptr;
  if (widget && widget->testAttribute(Qt::WA_WState_InPaintEvent)) m_painter.begin(widget);
}

CPaintDC::~CPaintDC() {
  if (m_painter.isActive()) m_painter.end();
}
