/*
 * Keeps toolbar resources registered by id and builds a CToolBar's buttons from one of them.
 * LoadToolBar looks the resource up and hands it to SetButtons, which fills the QToolBar with the
 * frame's command actions, cuts each icon from the image strip, and adds tool tips and a FlyBy
 * filter when the bar's style asks for them. m_ids mirrors the bar's actions one for one,
 * separators included, so an index means the same item to GetItemID, CommandToIndex, GetButton and
 * GetItemRect.
 */
#include "platform/ui/docview/tool_bar.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <map>

#include "platform/ui/docview/command_actions_internal.h"
#include "platform/ui/docview/frame_wnd.h"
#include "platform/ui/docview/string_table.h"
#include "platform/ui/window/native_window_internal.h"

namespace ui {
namespace {

// The map is built on first use, so registrations made while other files are statically
// initialised still find it ready.
std::map<UINT, ToolBarResource>& ToolBars() {
  static std::map<UINT, ToolBarResource> toolBars;
  return toolBars;
}

class ToolBarWindow final : public NativeWnd<QToolBar> {
 public:
  explicit ToolBarWindow(QWidget* parent) : NativeWnd<QToolBar>(parent) {
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
  }
};

// Shows a button's prompt in the frame's message pane while the mouse is on it.
class FlyBy final : public QObject {
 public:
  FlyBy(QObject* parent, HWND frame, UINT id) : QObject(parent), m_frame(frame), m_id(id) {}

 protected:
  // The event is never consumed, so the button still sees its own enter and leave. The frame is
  // looked up from its handle on each event, and nothing is shown when that window is not a
  // CFrameWnd.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Enter && event->type() != QEvent::Leave) return false;
    if (auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(m_frame)))
      frame->SetMessageText(event->type() == QEvent::Enter ? m_id : AFX_IDS_IDLEMESSAGE);
    return false;
  }

 private:
  HWND m_frame;
  UINT m_id;
};

}  // namespace

// Registering a second time under the same id replaces the first registration.
void RegisterToolBar(UINT id, ToolBarResource toolBar) { ToolBars()[id] = std::move(toolBar); }

const ToolBarResource* FindToolBar(UINT id) {
  const auto it = ToolBars().find(id);
  return it == ToolBars().end() ? nullptr : &it->second;
}

}  // namespace ui

BOOL CToolBar::CreateEx(CWnd* parent, DWORD, DWORD style, const CRect& borders, UINT id) {
  const auto make = [borders](QWidget* in) {
    auto* window = new ui::ToolBarWindow(in);
    window->setContentsMargins(borders.left, borders.top, borders.right, borders.bottom);
    return window;
  };
  if (!CreateWidget(make, QString(), style | WS_CHILD, CRect(), parent, id)) return FALSE;
  // Only the alignment, tool tip, fly-by, gripper and dynamic-size bits are kept. When no
  // alignment bit is given, the bar is aligned to the top.
  m_dwBarStyle = style & (CBRS_ALIGN_ANY | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_GRIPPER | CBRS_SIZE_DYNAMIC);
  if (!(m_dwBarStyle & CBRS_ALIGN_ANY)) m_dwBarStyle |= CBRS_ALIGN_TOP;
  return TRUE;
}

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id) {
  return CreateEx(parent, TBSTYLE_FLAT, style, CRect(0, 0, 0, 0), id);
}

BOOL CToolBar::LoadToolBar(UINT resourceId) {
  const ui::ToolBarResource* resource = ui::FindToolBar(resourceId);
  return resource ? SetButtons(*resource) : FALSE;
}

BOOL CToolBar::SetButtons(const ui::ToolBarResource& toolBar) {
  auto* bar = qobject_cast<QToolBar*>(GetWidget());
  CFrameWnd* frame = GetDockingFrame();
  if (!bar || !frame) return FALSE;
  // Both are cleared first so that m_ids stays in step with the bar's actions when the buttons are
  // set again.
  bar->clear();
  m_ids.clear();
  const int size = toolBar.imageSize;
  bar->setIconSize(QSize(size, size));
  int image = 0;
  for (UINT id : toolBar.buttons) {
    m_ids.push_back(id);
    if (id == ID_SEPARATOR) {
      bar->addSeparator();
      continue;
    }
    QAction* action = frame->CommandActions().Action(id);
    if (!toolBar.images.isNull())
      action->setIcon(QIcon(QPixmap::fromImage(toolBar.images.copy(image * size, 0, size, size))));
    // Separators take no image, because the strip index advances only for commands. With size 16
    // and buttons {A, 0, B}, A gets x 0..15 and B gets x 16..31.
    ++image;
    QString resource;
    LoadString(resource, id);
    const QString tip = ui::ExtractSubString(resource, 1);
    bar->addAction(action);
    QWidget* button = bar->widgetForAction(action);
    if (m_dwBarStyle & CBRS_TOOLTIPS) {
      action->setToolTip(tip);  // the button takes it again whenever the action changes
      button->setToolTip(tip);
      if (!tip.isEmpty()) button->setAccessibleName(tip);  // else the menu item's text
    }
    // The filter is a child of the button, so it is deleted along with the button.
    if (m_dwBarStyle & CBRS_FLYBY) button->installEventFilter(new ui::FlyBy(button, frame->m_hWnd, id));
  }
  // The new icon size can change the bar's height, so the frame lays out its bars and client area
  // again.
  if (frame) frame->RecalcLayout();
  return TRUE;
}

int CToolBar::GetCount() const { return static_cast<int>(m_ids.size()); }

UINT CToolBar::GetItemID(int index) const {
  // An index out of range gives 0, which is the same value as a separator's id.
  return index >= 0 && index < GetCount() ? m_ids[static_cast<size_t>(index)] : 0;
}

// When a command appears twice, the first match wins.
int CToolBar::CommandToIndex(UINT id) const {
  for (int i = 0; i < GetCount(); ++i)
    if (m_ids[static_cast<size_t>(i)] == id) return i;
  return -1;
}

QToolButton* CToolBar::GetButton(int index) const {
  auto* bar = qobject_cast<QToolBar*>(GetWidget());
  if (!bar || index < 0 || index >= bar->actions().size()) return nullptr;
  // A separator's widget is not a QToolButton, so a gap gives null.
  return qobject_cast<QToolButton*>(bar->widgetForAction(bar->actions()[index]));
}

void CToolBar::GetItemRect(int index, CRect* rect) const {
  auto* bar = qobject_cast<QToolBar*>(GetWidget());
  QWidget* item =
      bar && index >= 0 && index < bar->actions().size() ? bar->widgetForAction(bar->actions()[index]) : nullptr;
  // The rect is in the bar's coordinates, with right and bottom exclusive: geometry at (4, 2)
  // sized 20x22 gives CRect(4, 2, 24, 24). An index out of range gives an empty rect.
  const QRect r = item ? item->geometry() : QRect();
  *rect = item ? CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()) : CRect();
}

// The width is ignored. The result is the widget's preferred height, or 0 before the bar is
// created.
int CToolBar::CalcFixedHeight(int) const {
  QWidget* widget = GetWidget();
  return widget ? widget->sizeHint().height() : 0;
}
