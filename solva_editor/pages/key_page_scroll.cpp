// Scrolling of a key page: WM_SIZE sets both bars from the grid's size and the
// client's, WM_VSCROLL and WM_HSCROLL move the whole client area with its keys.
#include "solva_editor/pages/key_page_scroll.h"

#include <algorithm>

#include "platform/ui/win32/scroll_bars.h"
#include "solva_editor/pages/key_page.h"

namespace {
constexpr int kLineFraction = 20;
constexpr int kPageFraction = 10;
constexpr int kMinStep = 5;
}  // namespace

std::optional<int> KeyPageScrollDelta(UINT code, int thumbPos, int position, int extent) {
  const int line = std::max(extent / kLineFraction, kMinStep);
  const int page = std::max(extent / kPageFraction, kMinStep);
  switch (code) {
    case SB_LINEUP:
    case SB_PAGEUP:
      if (position <= 0) return std::nullopt;
      return -std::min(code == SB_LINEUP ? line : page, position);
    case SB_LINEDOWN:
    case SB_PAGEDOWN:
      if (position >= extent) return std::nullopt;
      return std::min(code == SB_LINEDOWN ? line : page, extent - position);
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      return thumbPos - position;
    default:
      return std::nullopt;
  }
}

int KeyPageClampedScroll(int position, int extent) { return std::clamp(position, 0, std::max(extent, 0)); }

void CKeyPage::OnSize(UINT, int cx, int cy) {
  Default();
  m_cyClient = cy;
  m_cxClient = cx;
  // A page that grew while scrolled keeps no blank band below or right of the
  // grid: the position comes back into the new range and the keys with it.
  const int keptY = KeyPageClampedScroll(m_nScrollY, m_rcWindow.Height() - cy);
  const int keptX = KeyPageClampedScroll(m_nScrollX, m_rcWindow.Width() - cx);
  if (keptY != m_nScrollY || keptX != m_nScrollX) {
    ScrollWindow(m_nScrollX - keptX, m_nScrollY - keptY);
    m_nScrollY = keptY;
    m_nScrollX = keptX;
  }
  SetBar(SB_VERT, m_rcWindow.Height(), cy, m_nScrollY);
  SetBar(SB_HORZ, m_rcWindow.Width(), cx, m_nScrollX);
}

void CKeyPage::SetBar(int bar, int max, int page, int position) {
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  info.nMin = 0;
  info.nMax = max;
  info.nPage = static_cast<UINT>(std::max(page, 0));
  info.nPos = position;
  SetScrollInfo(bar, &info, TRUE);
}

void CKeyPage::OnVScroll(UINT code, UINT pos, CScrollBar*) {
  const std::optional<int> delta =
      KeyPageScrollDelta(code, static_cast<int>(pos), m_nScrollY, m_rcWindow.Height() - m_cyClient);
  if (!delta) return;
  m_nScrollY += *delta;
  SetScrollPos(SB_VERT, m_nScrollY, TRUE);
  ScrollWindow(0, -*delta);
  Default();
}

void CKeyPage::OnHScroll(UINT code, UINT pos, CScrollBar*) {
  const std::optional<int> delta =
      KeyPageScrollDelta(code, static_cast<int>(pos), m_nScrollX, m_rcWindow.Width() - m_cxClient);
  if (!delta) return;
  m_nScrollX += *delta;
  SetScrollPos(SB_HORZ, m_nScrollX, TRUE);
  ScrollWindow(-*delta, 0);
  Default();
}
