// The painting context of a WM_PAINT handler: a QPainter on the window, valid
// while the window is being painted.
#pragma once

#include <QPainter>

class CWnd;

class CPaintDC {
 public:
  explicit CPaintDC(CWnd* wnd);
  ~CPaintDC();
  CPaintDC(const CPaintDC&) = delete;
  CPaintDC& operator=(const CPaintDC&) = delete;

  bool IsValid() const { return m_painter.isActive(); }
  QPainter& Painter() { return m_painter; }

 private:
  QPainter m_painter;
};
