/*
 * Builds the tab control from a plain window that owns a QTabBar strip. The strip only draws the
 * tabs. The control window handles clicks, keys and TCM_ messages, and paints the page frame below
 * the strip. The strip's mouse buttons are filtered and replayed to the control in the control's
 * coordinates, so WM_LBUTTONDOWN reaches ClassProc, which takes the focus and calls ChooseByUser.
 * The control and the strip share m_focus by reference: it is the focus tab that both the focus
 * rectangle and the arrow keys start from. CTabCtrl uses SendMessage for everything except
 * InsertItem, which calls the window object directly.
 */
#include "platform/ui/controls/tab_ctrl.h"

#include <QAccessible>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include "platform/ui/controls/control_windows_internal.h"
#include "platform/ui/keys/key_routing_internal.h"
#include "platform/ui/window/native_window_internal.h"

namespace ui {
namespace {

// Where the strip starts in the control, as the tab rectangles report it.
constexpr int kStripInset = 2;

class TabControlWindow;

// The strip of tabs. It draws the tabs; what a click does is the control's.
class TabStrip final : public QTabBar {
 public:
  // The strip takes no focus, so keys go to the control. It keeps a reference to the control's
  // m_focus and reads it each time it draws.
  TabStrip(QWidget* parent, const int& focusItem) : QTabBar(parent), m_focusItem(focusItem) {
    setFocusPolicy(Qt::NoFocus);
    setDrawBase(false);
    setExpanding(false);
  }

 protected:
  // The focus rectangle goes on the control's focus tab while the control has the focus.
  void initStyleOption(QStyleOptionTab* option, int index) const override {
    QTabBar::initStyleOption(option, index);
    // Qt's own focus flag is cleared first. The rectangle then marks m_focus only while the
    // control holds the focus.
    option->state &= ~QStyle::State_HasFocus;
    if (parentWidget()->hasFocus() && index == m_focusItem) option->state |= QStyle::State_HasFocus;
  }

 private:
  const int& m_focusItem;
};

class TabControlWindow final : public NativeWnd<QWidget> {
 public:
  // m_strip is declared before m_focus, so the strip binds a reference to m_focus before m_focus
  // is initialised. The reference is only read later, when the strip draws.
  explicit TabControlWindow(QWidget* parent) : NativeWnd(parent), m_strip(new TabStrip(this, m_focus)) {
    setFocusPolicy(Qt::StrongFocus);
    // The name a screen reader says for the control when no label names it.
    setAccessibleName(QStringLiteral("Tab pages"));
    InstallTabStripAccessible();
    // The filter lets eventFilter send the strip's mouse buttons through the control.
    m_strip->installEventFilter(this);
    m_strip->move(kStripInset, kStripInset);
  }

  LRESULT ClassProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case TCM_GETITEMCOUNT: return m_strip->count();
      // With no tabs, both queries give -1 instead of the strip's or the field's value.
      case TCM_GETCURSEL: return m_strip->count() ? m_strip->currentIndex() : -1;
      case TCM_GETCURFOCUS: return m_strip->count() ? m_focus : -1;
      case TCM_SETCURSEL: {
        const int item = static_cast<int>(wParam);
        // An out-of-range item returns -1 and changes nothing. Otherwise the previous index is
        // returned, and Select sends no notification.
        if (item < 0 || item >= m_strip->count()) return -1;
        const int previous = m_strip->currentIndex();
        Select(item);
        return previous;
      }
      case TCM_GETITEMRECT: {
        const int item = static_cast<int>(wParam);
        auto* rect = reinterpret_cast<CRect*>(lParam);
        if (!rect || item < 0 || item >= m_strip->count()) return FALSE;
        // tabRect is in strip coordinates, so the strip's offset of (2, 2) is added. Right and
        // bottom become exclusive: a tab at x 0, 60 wide, gives left 2 and right 62.
        const QRect r = m_strip->tabRect(item).translated(m_strip->pos());
        *rect = CRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
        return TRUE;
      }
      case WM_SIZE: LayoutStrip(); return 0;
      case WM_LBUTTONDOWN: {
        // The QPointer shows whether this window still exists after setFocus, whose focus handlers
        // run first.
        QPointer<QWidget> alive(this);
        setFocus(Qt::MouseFocusReason);
        if (!alive) return 0;
        const QPoint at(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        // tabAt takes strip coordinates. A click outside every tab gives -1, which ChooseByUser
        // ignores.
        ChooseByUser(m_strip->tabAt(at - m_strip->pos()));
        return 0;
      }
      case WM_KEYDOWN: OnKeyDown(static_cast<UINT>(wParam)); return 0;
      default: return NativeLink::ClassProc(message, wParam, lParam);
    }
  }

  int Insert(int item, const QString& text) {
    if (item < 0) return -1;
    const QSignalBlocker quiet(m_strip);
    // An item past the end is clamped to the count, so the tab is appended. The strip's signals
    // stay blocked while it inserts.
    const int index = m_strip->insertTab(std::min(item, m_strip->count()), text);
    // The first tab becomes the focus tab. A tab inserted at or before the focus tab moves the
    // focus one place right, so it stays on the same tab: with focus 1, inserting at 0 makes it 2.
    if (m_strip->count() == 1)
      m_focus = 0;
    else if (index <= m_focus)
      ++m_focus;
    LayoutStrip();
    return index;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != m_strip) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick: {
        // A button on the strip is a button on the control, at the control's coordinates.
        auto* me = static_cast<QMouseEvent*>(event);
        // Only the local position moves by the strip's offset. The event goes to the control's
        // HandleEvent, and returning true keeps the strip from handling it too.
        QMouseEvent mapped(me->type(), me->position() + m_strip->pos(), me->scenePosition(), me->globalPosition(),
                           me->button(), me->buttons(), me->modifiers());
        HandleEvent(&mapped);
        return true;
      }
      default: return false;
    }
  }

  void paintEvent(QPaintEvent*) override {
    // The frame of the page area below the strip.
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The frame starts just below the strip, pulled up by the style's tab-bar base overlap.
    const int top =
        m_strip->geometry().bottom() + 1 - style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    frame.rect = QRect(0, top, width(), height() - top);
    frame.tabBarSize = m_strip->size();
    frame.shape = QTabBar::RoundedNorth;
    frame.selectedTabRect = m_strip->tabRect(m_strip->currentIndex()).translated(m_strip->pos());
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
  }

  void focusInEvent(QFocusEvent* event) override {
    // The strip draws the focus rectangle from the control's focus, so it repaints whenever that
    // focus changes.
    m_strip->update();
    NativeWnd<QWidget>::focusInEvent(event);
  }
  void focusOutEvent(QFocusEvent* event) override {
    m_strip->update();
    NativeWnd<QWidget>::focusOutEvent(event);
  }

 private:
  // The strip is as wide as the control less the inset on each side, never below 0, at its
  // preferred height.
  void LayoutStrip() { m_strip->resize(std::max(0, width() - 2 * kStripInset), m_strip->sizeHint().height()); }

  void Select(int item) {
    // The focus follows the selection. Both the strip and the page frame repaint, because the
    // frame uses the selected tab's rectangle.
    const QSignalBlocker quiet(m_strip);
    m_strip->setCurrentIndex(item);
    m_focus = item;
    m_strip->update();
    update();
  }

  // The user's choice: asked for, made, announced.
  void ChooseByUser(int item) {
    // An item out of range, or the tab already selected, sends nothing to the parent.
    if (item < 0 || item >= m_strip->count() || item == m_strip->currentIndex()) return;
    QPointer<QWidget> alive(this);
    // A nonzero TCN_SELCHANGING result keeps the old tab. The QPointer check stops here if the
    // parent's handler destroyed the control.
    if (SendNotifyToParent(*this, TCN_SELCHANGING) != 0 || !alive) return;
    Select(item);
    AnnounceFocusTab();
    SendNotifyToParent(*this, TCN_SELCHANGE);
  }

  // A screen reader follows the focus: while the control has it, the tab
  // just chosen is the focused item, as the arrows move it on.
  void AnnounceFocusTab() {
    if (!hasFocus() || !QAccessible::isActive()) return;
    QAccessibleEvent focused(m_strip, QAccessible::Focus);
    focused.setChild(m_focus);
    QAccessible::updateAccessibility(&focused);
  }

  void OnKeyDown(UINT key) {
    const int count = m_strip->count();
    if (count == 0) return;
    // Left and Right step from m_focus, and Left at tab 0 asks for -1, which is ignored. Ctrl+Tab
    // wraps: with 3 tabs and focus 0, Ctrl+Shift+Tab gives (0 + 2) % 3 = 2, the last tab.
    const bool control = CurrentKeyModifiers() & Qt::ControlModifier;
    const bool shift = CurrentKeyModifiers() & Qt::ShiftModifier;
    if (key == VK_LEFT && !control) {
      ChooseByUser(m_focus - 1);
    } else if (key == VK_RIGHT && !control) {
      ChooseByUser(m_focus + 1);
    } else if (key == VK_TAB && control) {
      // The next tab, or the previous one with Shift, round the end.
      ChooseByUser((m_focus + (shift ? count - 1 : 1)) % count);
    }
  }

  TabStrip* m_strip;
  // -1 until the first tab is inserted. TabStrip reads it through its reference.
  int m_focus = -1;
};

}  // namespace

QWidget* NewTabControlWindow(DWORD, QWidget* parent) { return new TabControlWindow(parent); }

}  // namespace ui

BOOL CTabCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CreateWidget([style](QWidget* in) { return ui::NewTabControlWindow(style, in); }, QString(), style, rect,
                      parent, id);
}

int CTabCtrl::InsertItem(int item, const QString& text) {
  // The call goes to the window object itself. No widget, or one that is not a TabControlWindow,
  // gives -1.
  auto* control = dynamic_cast<ui::TabControlWindow*>(GetWidget());
  return control ? control->Insert(item, text) : -1;
}

int CTabCtrl::GetItemCount() const { return static_cast<int>(::SendMessage(m_hWnd, TCM_GETITEMCOUNT)); }

// These return -1 without sending when the control has no window yet.
int CTabCtrl::GetCurSel() const { return m_hWnd ? static_cast<int>(::SendMessage(m_hWnd, TCM_GETCURSEL)) : -1; }

int CTabCtrl::SetCurSel(int item) {
  return m_hWnd ? static_cast<int>(::SendMessage(m_hWnd, TCM_SETCURSEL, static_cast<WPARAM>(item))) : -1;
}

int CTabCtrl::GetCurFocus() const { return m_hWnd ? static_cast<int>(::SendMessage(m_hWnd, TCM_GETCURFOCUS)) : -1; }

BOOL CTabCtrl::GetItemRect(int item, CRect* rect) const {
  return static_cast<BOOL>(
      ::SendMessage(m_hWnd, TCM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(rect)));
}
