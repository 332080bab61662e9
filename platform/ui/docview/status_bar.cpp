/*
 * Implements the status bar as a plain widget holding a vector of panes, each drawn by its own
 * QLabel child that is placed by hand. CStatusBar methods find that widget by dynamic_cast and act
 * on a pane by index. When the widget or the index is missing they do nothing or return zero,
 * empty or -1. Layout runs again when the panes, a pane's style or width, or the bar's size
 * change. At idle each pane id goes through the frame's command route with a PaneCmdUI, and the
 * three lock indicators fall back to the keyboard's lock states.
 */
#include "platform/ui/docview/status_bar.h"

#include <QColor>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QResizeEvent>
#include <algorithm>

#include "platform/ui/docview/frame_wnd.h"
#include "platform/ui/docview/string_table.h"
#include "platform/ui/keys/lock_key_source.h"
#include "platform/ui/window/native_window_internal.h"

namespace ui {
namespace {

// The padding inside each label; it also goes into the fixed pane widths and the bar's height.
constexpr int kTextMargin = 2;

struct Pane {
  UINT id = 0;
  UINT style = SBPS_NORMAL;
  // Pixels of the whole pane rectangle; for the stretching pane it is the least width it gets.
  int width = 0;
  QString text;
  // A child of the status bar window; SetPanes deletes it when the panes are replaced.
  QLabel* label = nullptr;
};

class StatusBarWindow final : public NativeWnd<QWidget> {
 public:
  using NativeWnd<QWidget>::NativeWnd;
  std::vector<Pane> panes;

  Pane* At(int index) {
    // A negative or past-the-end index gives null, and every caller checks for it.
    return index >= 0 && index < static_cast<int>(panes.size()) ? &panes[static_cast<size_t>(index)] : nullptr;
  }
  // Returns the first pane with the id, so later panes with a duplicate id cannot be reached by
  // id.
  int IndexOf(UINT id) const {
    for (size_t i = 0; i < panes.size(); ++i)
      if (panes[i].id == id) return static_cast<int>(i);
    return -1;
  }

  void SetPanes(std::vector<Pane> fresh) {
    // The old labels are deleted before the vector is replaced; any label pointers in the fresh
    // panes are overwritten below.
    for (Pane& pane : panes) delete pane.label;
    panes = std::move(fresh);
    for (Pane& pane : panes) {
      pane.label = new QLabel(this);
      pane.label->setTextFormat(Qt::PlainText);
      pane.label->setMargin(kTextMargin);
      // Needed because a child created after its parent is already visible stays hidden until it
      // is shown.
      pane.label->show();
      Show(pane);
    }
    Layout();
  }

  // The label shows the pane's style and, unless the pane is disabled, its text.
  static void Show(Pane& pane) {
    pane.label->setFrameStyle(pane.style & SBPS_NOBORDERS
                                  ? QFrame::NoFrame
                                  : QFrame::Panel | (pane.style & SBPS_POPOUT ? QFrame::Raised : QFrame::Sunken));
    pane.label->setText(pane.style & SBPS_DISABLED ? QString() : pane.text);
  }

  // The rectangles: side by side from the left, a stretching pane taking what
  // the others leave.
  std::vector<QRect> Rects() const {
    // The sum of the widths of the panes that do not stretch.
    int fixed = 0;
    for (const Pane& pane : panes)
      if (!(pane.style & SBPS_STRETCH)) fixed += pane.width;
    bool stretched = false;
    std::vector<QRect> rects;
    int x = 0;
    for (const Pane& pane : panes) {
      int paneWidth = pane.width;
      // Only the first SBPS_STRETCH pane grows. Example: a bar 400 wide with a message pane (width
      // 0) and CAP and NUM panes of 40 each gives fixed 80. The message pane gets max(0, 320) =
      // 320 at x 0, CAP sits at 320 and NUM at 360. When the bar is narrower than fixed, the
      // stretching pane keeps its own width and the row runs past the right edge.
      if ((pane.style & SBPS_STRETCH) && !stretched) {
        paneWidth = std::max(pane.width, width() - fixed);
        stretched = true;
      }
      rects.emplace_back(x, 0, paneWidth, height());
      x += paneWidth;
    }
    return rects;
  }

  void Layout() {
    const std::vector<QRect> rects = Rects();
    // rects has one entry per pane, in the same order.
    for (size_t i = 0; i < panes.size(); ++i) panes[i].label->setGeometry(rects[i]);
  }

  // The window text is the message pane's text.
  void SetText(const QString& text) override {
    // The message pane is the first pane with ID_SEPARATOR; a bar without one drops the text.
    const int index = IndexOf(ID_SEPARATOR);
    if (Pane* pane = At(index)) {
      pane->text = text;
      // Show applies the disabled rule, so a disabled message pane stores the text but displays
      // nothing.
      Show(*pane);
    }
  }
  QString Text() const override {
    const int index = IndexOf(ID_SEPARATOR);
    return index >= 0 ? panes[static_cast<size_t>(index)].text : QString();
  }

  // Width 0 leaves the width to the frame's layout. The height is one text line plus both label
  // margins plus 4 for the pane frame.
  QSize sizeHint() const override { return QSize(0, QFontMetrics(font()).height() + 2 * kTextMargin + 4); }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    NativeWnd<QWidget>::resizeEvent(event);
    // The stretching pane depends on the bar's width, so every resize lays the panes out again.
    Layout();
  }
};

// Null when the bar's widget is not a StatusBarWindow, as before Create has succeeded.
StatusBarWindow* WindowOf(const CStatusBar& bar) { return dynamic_cast<StatusBarWindow*>(bar.GetWidget()); }

// The update of one pane: Enable shows or blanks its text, SetText changes it.
class PaneCmdUI final : public CCmdUI {
 public:
  PaneCmdUI(CStatusBar& bar, int index) : m_bar(bar) { m_nIndex = index; }
  void Enable(BOOL on) override {
    // The base's Enable runs first; the pane's SBPS_DISABLED bit then follows it.
    CCmdUI::Enable(on);
    const UINT style = m_bar.GetPaneStyle(m_nIndex);
    // SetPaneStyle returns early on an unchanged style, so repeated idle updates with the same
    // state cause no relayout.
    m_bar.SetPaneStyle(m_nIndex, on ? (style & ~SBPS_DISABLED) : (style | SBPS_DISABLED));
  }
  void SetText(const QString& text) override { m_bar.SetPaneText(m_nIndex, text); }

 private:
  CStatusBar& m_bar;
};

// The keyboard indicator panes show their text while the lock is on, and
// nothing where the display does not tell.
void UpdateLockPane(CCmdUI& pane) {
  const UINT id = pane.m_nID;
  // Panes with any other id are left exactly as they are.
  if (id != ID_INDICATOR_CAPS && id != ID_INDICATOR_NUM && id != ID_INDICATOR_SCRL) return;
  const LockKeyStates locks = CurrentLockKeyStates();
  const bool on = id == ID_INDICATOR_CAPS ? locks.caps : id == ID_INDICATOR_NUM ? locks.num : locks.scroll;
  // When the lock states are unknown the pane is disabled, which blanks its text.
  pane.Enable(locks.known && on);
}

}  // namespace
}  // namespace ui

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id) {
  const auto make = [](QWidget* in) { return new ui::StatusBarWindow(in); };
  // WS_CHILD is always added to whatever style is passed.
  if (!CreateWidget(make, QString(), style | WS_CHILD, CRect(), parent, id)) return FALSE;
  m_dwBarStyle = style & CBRS_ALIGN_ANY;
  // A style without alignment bits docks the bar at the bottom.
  if (!m_dwBarStyle) m_dwBarStyle = CBRS_ALIGN_BOTTOM;
  return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count) {
  ui::StatusBarWindow* window = ui::WindowOf(*this);
  // A count above 0 with null ids fails. A count of 0 or below gives a bar with no panes.
  if (!window || (count > 0 && !ids)) return FALSE;
  const QFontMetrics metrics(window->font());
  std::vector<ui::Pane> panes;
  for (int i = 0; i < count; ++i) {
    ui::Pane pane;
    pane.id = ids[i];
    if (pane.id == ID_SEPARATOR) {
      // The message pane starts with width 0 and no text, and takes its width from stretching.
      pane.style = SBPS_STRETCH;
    } else {
      // An id without a string gets empty text (LoadString clears it), which leaves a width of 2*2
      // + 2 = 6.
      LoadString(pane.text, pane.id);
      // Example: text 30 pixels wide gives 30 + 4 + 2 = 36.
      pane.width = metrics.horizontalAdvance(pane.text) + 2 * ui::kTextMargin + 2;
    }
    panes.push_back(std::move(pane));
  }
  window->SetPanes(std::move(panes));
  // Lets the docking frame, when there is one, place the bar again after its panes change.
  if (CFrameWnd* frame = GetDockingFrame()) frame->RecalcLayout();
  return TRUE;
}

int CStatusBar::GetCount() const {
  ui::StatusBarWindow* window = ui::WindowOf(*this);
  return window ? static_cast<int>(window->panes.size()) : 0;
}

int CStatusBar::CommandToIndex(UINT id) const {
  ui::StatusBarWindow* window = ui::WindowOf(*this);
  return window ? window->IndexOf(id) : -1;
}

UINT CStatusBar::GetItemID(int index) const {
  ui::StatusBarWindow* window = ui::WindowOf(*this);
  ui::Pane* pane = window ? window->At(index) : nullptr;
  return pane ? pane->id : 0;
}

void CStatusBar::GetItemRect(int index, CRect* rect) const {
  *rect = CRect();
  ui::StatusBarWindow* window = ui::WindowOf(*this);
  if (!window || !window->At(index)) return;
  // Computed from the bar's current width rather than read from the label's geometry.
  const QRect r = window->Rects()[static_cast<size_t>(index)];
  *rect = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width) {
  ui::StatusBarWindow* window = ui::WindowOf(*this);
  ui::Pane* pane = window ? window->At(index) : nullptr;
  if (!pane) return;
  pane->id = id;
  pane->style = style;
  pane->width = width;
  window->Show(*pane);
  // Layout runs because the new width or stretch style can move every pane after this one.
  window->Layout();
}

void CStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const {
  ui::StatusBarWindow* window = ui::WindowOf(*this);
  ui::Pane* pane = window ? window->At(index) : nullptr;
  // An out-of-range index yields zeros for all three outputs.
  id = pane ? pane->id : 0;
  style = pane ? pane->style : 0;
  width = pane ? pane->width : 0;
}

UINT CStatusBar::GetPaneStyle(int index) const {
  UINT id = 0, style = 0;
  int width = 0;
  GetPaneInfo(index, id, style, width);
  return style;
}

void CStatusBar::SetPaneStyle(int index, UINT style) {
  ui::StatusBarWindow* window = ui::WindowOf(*this);
  ui::Pane* pane = window ? window->At(index) : nullptr;
  if (!pane || pane->style == style) return;
  pane->style = style;
  window->Show(*pane);
  window->Layout();
}

BOOL CStatusBar::SetPaneText(int index, const QString& text, BOOL update) {
  ui::StatusBarWindow* window = ui::WindowOf(*this);
  ui::Pane* pane = window ? window->At(index) : nullptr;
  if (!pane) return FALSE;
  pane->text = text;
  window->Show(*pane);
  // repaint paints at once; without it the label changes at the next paint cycle.
  if (update) pane->label->repaint();
  return TRUE;
}

QString CStatusBar::GetPaneText(int index) const {
  ui::StatusBarWindow* window = ui::WindowOf(*this);
  ui::Pane* pane = window ? window->At(index) : nullptr;
  return pane ? pane->text : QString();
}

QLabel* CStatusBar::GetPaneLabel(int index) const {
  ui::StatusBarWindow* window = ui::WindowOf(*this);
  ui::Pane* pane = window ? window->At(index) : nullptr;
  return pane ? pane->label : nullptr;
}

int CStatusBar::CalcFixedHeight(int) const {
  QWidget* widget = GetWidget();
  return widget ? widget->sizeHint().height() : 0;
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* target, BOOL) {
  // Panes keep what they show unless an update handler changes it; the lock
  // panes that no handler of the target takes get the bar's own.
  for (int i = 0; i < GetCount(); ++i) {
    const UINT id = GetItemID(i);
    // The message pane is skipped; its text comes from SetMessageText.
    if (id == ID_SEPARATOR) continue;
    ui::PaneCmdUI state(*this, i);
    state.m_nID = id;
    // When a handler of the target takes the id, that handler alone decides the pane, including a
    // lock pane.
    if (target && target->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state, nullptr)) continue;
    ui::UpdateLockPane(state);
  }
}

void CMFCStatusBar::SetPaneBackgroundColor(int index, COLORREF color, BOOL update) {
  QLabel* label = GetPaneLabel(index);
  if (!label) return;
  // (COLORREF)-1 restores the default palette and stops filling the background.
  if (color == static_cast<COLORREF>(-1)) {
    label->setAutoFillBackground(false);
    label->setPalette(QPalette());
  } else {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
    label->setPalette(palette);
    // A QLabel paints its Window colour only with autoFillBackground on.
    label->setAutoFillBackground(true);
  }
  if (update) label->repaint();
}
