// The dynamic layout of a dialog-made window: each control moves and grows by
// per cents of the host's growth beyond the size the template gave it.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <vector>

#include "platform/ui/dialogs/dialog_template.h"
#include "platform/ui/win32/win_types.h"

class QWidget;

namespace ui {

class NativeLink;

// Where a control stands when its host has grown by (growthX, growthY) pixels
// (negative growth counts as none): moved by growth x move / 100 and grown by
// growth x size / 100, each rounded down.
CRect DynamicRect(const CRect& initial, int growthX, int growthY, const DynamicLayoutItem& layout);

class DynamicLayout {
 public:
  // Takes the controls made for the template's items (controls[i] for item i,
  // null where none was made) with their template places.
  void Capture(QWidget* host, const DialogTemplate& dialogTemplate, const std::vector<QWidget*>& controls);
  // Places the controls for the host's size now, with the form's point `origin`
  // at the host's top-left corner (a scrolled form).
  void Adjust(QPoint origin = QPoint()) const;

 private:
  struct Entry {
    QPointer<QWidget> control;
    CRect initial;
    DynamicLayoutItem layout;
  };
  QPointer<QWidget> m_host;
  QSize m_initialSize;
  std::vector<Entry> m_entries;
};

}  // namespace ui
