/*
 * Moves and resizes a dialog-made window's controls as the window grows. Capture records the host,
 * its template size in pixels and each control's template rectangle. Adjust then places those
 * controls for the host's current size. Adjust does nothing until Capture has set a host.
 */
#include "platform/ui/dialogs/dynamic_layout_internal.h"

#include <QWidget>
#include <algorithm>

#include "platform/ui/dialogs/dialog_units.h"
#include "platform/ui/window/native_window_internal.h"

namespace ui {

CRect DynamicRect(const CRect& initial, int growthX, int growthY, const DynamicLayoutItem& layout) {
  const int gx = std::max(0, growthX);
  const int gy = std::max(0, growthY);
  // Growth is never negative here, so integer division rounds down: growth 50 with moveX 100 and
  // sizeX 30 moves the control by 50 and widens it by 15.
  const int dx = gx * layout.moveX / 100;
  const int dy = gy * layout.moveY / 100;
  const int dw = gx * layout.sizeX / 100;
  const int dh = gy * layout.sizeY / 100;
  return CRect(initial.left + dx, initial.top + dy, initial.right + dx + dw, initial.bottom + dy + dh);
}

void DynamicLayout::Capture(QWidget* host, const DialogTemplate& dialogTemplate,
                            const std::vector<QWidget*>& controls) {
  m_host = host;
  m_entries.clear();
  // The template's size in pixels is the size that counts as no growth.
  m_initialSize = QSize(DialogUnitsToPixelsX(dialogTemplate.cx), DialogUnitsToPixelsY(dialogTemplate.cy));
  // When the lists differ in length, only the pairs both have are used.
  const size_t count = std::min(controls.size(), dialogTemplate.items.size());
  for (size_t i = 0; i < count; ++i) {
    const DialogItem& item = dialogTemplate.items[i];
    const DynamicLayoutItem& layout = item.layout;
    // A control whose four per cents are all zero never moves, so it gets no entry.
    if (!controls[i] || (!layout.moveX && !layout.moveY && !layout.sizeX && !layout.sizeY)) continue;
    m_entries.push_back(
        {controls[i], MapDialogRect(CRect(item.x, item.y, item.x + item.cx, item.y + item.cy)), layout});
  }
}

void DynamicLayout::Adjust(QPoint origin) const {
  if (!m_host) return;
  const int growthX = m_host->width() - m_initialSize.width();
  const int growthY = m_host->height() - m_initialSize.height();
  for (const Entry& entry : m_entries) {
    // A control deleted since Capture reads as null through its QPointer; one with no NativeLink
    // is skipped as well.
    NativeLink* link = entry.control ? NativeLink::FromWidget(entry.control) : nullptr;
    if (!link) continue;
    const CRect r = DynamicRect(entry.initial, growthX, growthY, entry.layout);
    // The rectangles are in form coordinates, so the origin is subtracted to place them within the
    // scrolled host.
    link->Place(QRect(r.left - origin.x(), r.top - origin.y(), r.Width(), r.Height()));
  }
}

}  // namespace ui
