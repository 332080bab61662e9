/*
 * Tests CFormView in four ways. Its controls exist and are bound when its single initial update
 * runs. Its dynamic layout moves and grows controls by per cents of how much the view exceeds the
 * form. A smaller view gets scroll bars that move the controls. ResizeParentToFit fits the frame
 * to the form. FormViewTest lets FrameTest build the application with TestFormView as the view
 * class, and sizes the view only by moving the frame, so each change goes through the view's own
 * resize handling. FormBarsFor and DynamicRect, the pure rules behind this, are checked with
 * tables of cases.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenuBar>

#include "platform/ui/controls/edit.h"
#include "platform/ui/dialogs/dialog_units.h"
#include "platform/ui/dialogs/dynamic_layout_internal.h"
#include "platform/ui/docview/form_view.h"
#include "platform/ui/docview/form_view_scroll_internal.h"
#include "platform/ui/win32/scroll_bars.h"
#include "tests/platform/ui/docview/frame_test_support.h"

namespace frametest {
namespace {

constexpr int kGrowing = 1000;
constexpr int kPlain = 1001;
constexpr int kButton = 1002;
constexpr int kRightText = 1040;
constexpr int kHalf = 1041;

// The four values are per cents of the growth: moveX, moveY, then sizeX, sizeY, as the DynamicRect
// cases show.
ui::DialogItem WithLayout(ui::DialogItem item, int moveX, int moveY, int sizeX, int sizeY) {
  item.layout = {moveX, moveY, sizeX, sizeY};
  return item;
}

// A form of 530 x 320 dialog units: a field that takes all the growth, one that
// stays, a button, a text that keeps its distance from the right edge and one
// that moves and grows by halves.
ui::DialogTemplate Form() {
  ui::DialogTemplate t;
  t.id = 101;
  t.cx = 530;
  t.cy = 320;
  t.style = WS_CHILD;
  // kGrowing takes all the growth in size, kRightText moves with all horizontal growth, and kHalf
  // moves and grows by half. kPlain and kButton have no layout and stay where they are.
  t.items = {
      WithLayout(ui::EditText(kGrowing, 7, 25, 516, 288), 0, 0, 100, 100),
      ui::EditText(kPlain, 33, 7, 133, 14),
      ui::PushButton(kButton, QStringLiteral("Default"), 170, 7, 50, 14),
      WithLayout(ui::LeftText(kRightText, QStringLiteral("Lock mode:"), 405, 7, 37, 12), 100, 0, 0, 0),
      WithLayout(ui::LeftText(kHalf, QStringLiteral("Half"), 300, 300, 40, 10), 50, 50, 50, 50),
  };
  return t;
}

class TestFormView : public CFormView {
 public:
  // The counter is static so the fixture can reset it before the frame makes the view; it counts
  // every OnInitialUpdate.
  static inline int initialUpdates = 0;
  TestFormView() : CFormView(Form()) {}
  void OnInitialUpdate() override {
    ++initialUpdates;
    CFormView::OnInitialUpdate();
    // This is read after the base call: the edit has a window only if DoDataExchange bound it
    // there.
    bound = m_edit.m_hWnd != nullptr;
  }
  CEdit m_edit;
  bool bound = false;

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, kPlain, m_edit); }
};

// Corners are mapped, not the size. For x 33 and width 133, the left edge 49.5 rounds to 50 and
// the right edge is 166 * 6 / 4 = 249, so the width is 199, though 133 * 6 / 4 would round to 200.
QRect TemplateRect(int x, int y, int cx, int cy) {
  const CRect r = ui::MapDialogRect(CRect(x, y, x + cx, y + cy));
  return QRect(r.left, r.top, r.Width(), r.Height());
}

class FormViewTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    TestFormView::initialUpdates = 0;
    TestApp::viewClass = RUNTIME_CLASS(TestFormView);
    // By the time InitInstance returns, the view exists and has had its initial update, as the
    // first test checks.
    ASSERT_TRUE(app->InitInstance());
    view = dynamic_cast<TestFormView*>(Frame()->GetActiveView());
    ASSERT_NE(view, nullptr);
    // The frame is this much taller than its view; ViewSize adds it back.
    menu = Frame()->GetMenuBar()->sizeHint().height();
    // This is the form's size in pixels, from which growth and the need for bars are measured.
    form = view->GetTotalSize();
  }
  // Makes the view's size (width, height) by sizing the frame.
  void ViewSize(int width, int height) { Frame()->MoveWindow(0, 0, width, menu + height); }
  QRect Geometry(int id) { return view->GetDlgItem(id)->GetWidget()->geometry(); }
  std::vector<QRect> AllGeometries() {
    std::vector<QRect> all;
    for (int id : {kGrowing, kPlain, kButton, kRightText, kHalf}) all.push_back(Geometry(id));
    return all;
  }
  QSize Client() {
    CRect r;
    view->GetClientRect(&r);
    return QSize(r.Width(), r.Height());
  }
  // The farthest position of a bar: its range less its page, plus one.
  int Reach(int bar) {
    SCROLLINFO info;
    if (!view->GetScrollInfo(bar, &info, SIF_RANGE | SIF_PAGE)) return -1;
    // For nMin 0, nMax 799 and nPage 560, this gives 240, the largest position that still shows a
    // whole page.
    return info.nMax - info.nMin + 1 - static_cast<int>(info.nPage);
  }
  bool HasBar(int bar) { return view->GetStyle() & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL); }
  void Scroll(int bar, UINT code, int pos = 0) {
    // The bar code goes in the low word and the thumb position in the high word.
    view->SendMessage(bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(static_cast<WORD>(code), pos), 0);
  }

  TestFormView* view = nullptr;
  int menu = 0;
  CSize form;
};

TEST_F(FormViewTest, ControlsExistAndAreBoundWhenTheInitialUpdateRunsOnce) {
  EXPECT_EQ(TestFormView::initialUpdates, 1);
  EXPECT_TRUE(view->bound);
  EXPECT_EQ(form, CSize(ui::DialogUnitsToPixelsX(530), ui::DialogUnitsToPixelsY(320)));
  // Opening a new document keeps the view, without a second initial update.
  app->OpenDocumentFile(QString());
  EXPECT_EQ(TestFormView::initialUpdates, 1);
}

TEST_F(FormViewTest, DynamicLayoutMovesAndGrowsByPerCentsOfTheGrowth) {
  // The view exceeds the form by 101 x 61 pixels, so no bars are needed.
  ViewSize(form.cx + 101, form.cy + 61);
  const QRect growing = TemplateRect(7, 25, 516, 288);
  EXPECT_EQ(Geometry(kGrowing), growing.adjusted(0, 0, 101, 61));
  EXPECT_EQ(Geometry(kPlain), TemplateRect(33, 7, 133, 14));
  const QRect right = TemplateRect(405, 7, 37, 12);
  EXPECT_EQ(Geometry(kRightText), right.translated(101, 0));
  // Halves of 101 and 61, rounded down: 50 and 30.
  const QRect half = TemplateRect(300, 300, 40, 10);
  EXPECT_EQ(Geometry(kHalf), QRect(half.x() + 50, half.y() + 30, half.width() + 50, half.height() + 30));

  // Smaller than the form: every control where the template put it.
  ViewSize(form.cx - 40, form.cy - 20);
  EXPECT_EQ(Geometry(kGrowing), growing);
  EXPECT_EQ(Geometry(kRightText), right);
}

TEST(FormBarsFor, BarsWhereTheFormDoesNotFit) {
  constexpr int t = kScrollBarThickness;
  struct Case {
    QSize view;
    bool horizontal, vertical;
  };
  const QSize form(800, 520);
  // A bar is needed where the view is smaller than the form; a view exactly the form's size needs
  // none.
  const Case cases[] = {
      {{800, 520}, false, false},
      {{900, 700}, false, false},
      {{799, 700}, true, false},
      {{900, 519}, false, true},
      {{700, 400}, true, true},
      // The horizontal bar leaves too little height: the vertical bar comes too.
      {{799, 520 + t - 1}, true, true},
      {{799, 520 + t}, true, false},
      // And the other way round.
      {{800 + t - 1, 519}, true, true},
      {{800 + t, 519}, false, true},
  };
  for (const Case& c : cases) {
    const ui::FormBars bars = ui::FormBarsFor(c.view, form);
    EXPECT_EQ(bars.horizontal, c.horizontal) << c.view.width() << "x" << c.view.height();
    EXPECT_EQ(bars.vertical, c.vertical) << c.view.width() << "x" << c.view.height();
    // The client area is the view less the thickness of each bar shown.
    EXPECT_EQ(bars.client, QSize(c.view.width() - (c.vertical ? t : 0), c.view.height() - (c.horizontal ? t : 0)));
  }
}

TEST_F(FormViewTest, ASmallerViewHasBarsThatReachTheRestOfTheForm) {
  ViewSize(form.cx, form.cy);
  EXPECT_FALSE(HasBar(SB_HORZ));
  EXPECT_FALSE(HasBar(SB_VERT));
  EXPECT_EQ(Client(), QSize(form.cx, form.cy));

  // The form is 795 x 520 (530 * 6 / 4 and 320 * 13 / 8), so a 560 x 380 view is smaller in both
  // directions.
  ViewSize(560, 380);
  ASSERT_TRUE(HasBar(SB_HORZ));
  ASSERT_TRUE(HasBar(SB_VERT));
  // The bars stand outside the client area.
  EXPECT_EQ(Client(), QSize(560 - kScrollBarThickness, 380 - kScrollBarThickness));
  // The reach is the form less the client, so at the far end the form's far edge shows.
  EXPECT_EQ(Reach(SB_HORZ), form.cx - Client().width());
  EXPECT_EQ(Reach(SB_VERT), form.cy - Client().height());
  // Nothing grows in a view smaller than its form.
  EXPECT_EQ(Geometry(kGrowing), TemplateRect(7, 25, 516, 288));

  // Only lower than the form: one bar, and the width grows the controls.
  ViewSize(form.cx + 60, form.cy - 40);
  EXPECT_FALSE(HasBar(SB_HORZ));
  EXPECT_TRUE(HasBar(SB_VERT));
  EXPECT_EQ(Client(), QSize(form.cx + 60 - kScrollBarThickness, form.cy - 40));
  // All 40 missing pixels are the vertical reach. The width left after the bar, 60 less the bar's
  // thickness, is growth.
  EXPECT_EQ(Reach(SB_VERT), 40);
  EXPECT_EQ(Geometry(kGrowing), TemplateRect(7, 25, 516, 288).adjusted(0, 0, 60 - kScrollBarThickness, 0));
}

TEST_F(FormViewTest, TheBarsScrollTheControls) {
  const QRect plain = TemplateRect(33, 7, 133, 14);
  const QRect right = TemplateRect(405, 7, 37, 12);
  ViewSize(560, 380);
  const int reachX = form.cx - Client().width();
  const int reachY = form.cy - Client().height();

  Scroll(SB_VERT, SB_BOTTOM);
  // The bottom position equals the reach, and every control moves up by it.
  EXPECT_EQ(view->GetScrollPos(SB_VERT), reachY);
  EXPECT_EQ(Geometry(kPlain), plain.translated(0, -reachY));
  EXPECT_EQ(Geometry(kGrowing), TemplateRect(7, 25, 516, 288).translated(0, -reachY));
  Scroll(SB_VERT, SB_PAGEDOWN);  // already at the end
  EXPECT_EQ(Geometry(kPlain), plain.translated(0, -reachY));

  // A line is a hundredth of the form's width, a page a tenth.
  const int page = form.cx / 10;
  const int line = page / 10;
  Scroll(SB_HORZ, SB_LINEDOWN);
  EXPECT_EQ(Geometry(kRightText), right.translated(-line, -reachY));
  Scroll(SB_HORZ, SB_PAGEDOWN);
  EXPECT_EQ(Geometry(kButton).x(), TemplateRect(170, 7, 50, 14).x() - line - page);
  // A thumb position sets the position directly.
  Scroll(SB_HORZ, SB_THUMBPOSITION, 30);
  EXPECT_EQ(view->GetScrollPos(SB_HORZ), 30);
  EXPECT_EQ(Geometry(kPlain), plain.translated(-30, -reachY));
  Scroll(SB_HORZ, SB_BOTTOM);
  EXPECT_EQ(Geometry(kPlain), plain.translated(-reachX, -reachY));
  Scroll(SB_VERT, SB_TOP);
  // From the end, one line up leaves the position at reachX - line.
  Scroll(SB_HORZ, SB_LINEUP);
  EXPECT_EQ(Geometry(kPlain), plain.translated(-(reachX - line), 0));
}

TEST_F(FormViewTest, SizingBackGivesTheSameLayout) {
  ViewSize(form.cx, form.cy);
  const std::vector<QRect> atForm = AllGeometries();
  ViewSize(form.cx + 101, form.cy + 61);
  const std::vector<QRect> larger = AllGeometries();

  ViewSize(560, 380);
  Scroll(SB_VERT, SB_BOTTOM);
  Scroll(SB_HORZ, SB_PAGEDOWN);
  // Growing while scrolled keeps the position inside the new, shorter range.
  ViewSize(form.cx - 30, form.cy - 20);
  // At 380 high, the bottom was 140 plus a bar's thickness. The new reach is 20 plus that
  // thickness, so the position is clamped to the new end.
  EXPECT_EQ(view->GetScrollPos(SB_VERT), form.cy - Client().height());
  EXPECT_EQ(Geometry(kPlain),
            TemplateRect(33, 7, 133, 14).translated(-view->GetScrollPos(SB_HORZ), -view->GetScrollPos(SB_VERT)));

  ViewSize(form.cx + 101, form.cy + 61);
  EXPECT_FALSE(HasBar(SB_HORZ));
  EXPECT_FALSE(HasBar(SB_VERT));
  // The layout matches the one before scrolling: no scroll offset is left once the bars are gone.
  EXPECT_EQ(AllGeometries(), larger);
  ViewSize(form.cx, form.cy);
  EXPECT_EQ(AllGeometries(), atForm);
  EXPECT_EQ(view->GetScrollPos(SB_HORZ), 0);
  EXPECT_EQ(view->GetScrollPos(SB_VERT), 0);
}

TEST(DynamicRect, Cases) {
  struct Case {
    int gx, gy;
    ui::DynamicLayoutItem layout;
    CRect expected;
  };
  const CRect start(10, 20, 110, 70);
  // The last case has negative growth, which leaves the rect where it was, whatever the per cents.
  const Case cases[] = {
      {0, 0, {100, 100, 100, 100}, start},
      {10, 20, {0, 0, 0, 0}, start},
      {10, 20, {100, 0, 0, 0}, CRect(20, 20, 120, 70)},
      {10, 20, {0, 0, 100, 100}, CRect(10, 20, 120, 90)},
      {3, 7, {50, 50, 50, 50}, CRect(11, 23, 112, 76)},  // 1 and 3, each rounded down
      {-30, -5, {100, 100, 100, 100}, start},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::DynamicRect(start, c.gx, c.gy, c.layout), c.expected);
}

TEST_F(FormViewTest, ResizeParentToFitShrinksOnlyWhereTheViewIsLarger) {
  ViewSize(form.cx + 100, form.cy + 60);
  // The default call only shrinks a side that is larger than the form.
  view->ResizeParentToFit();
  // The view was larger in both directions, so it shrinks to the form, and the frame shrinks to
  // the form plus the menu.
  EXPECT_EQ(view->GetWidget()->size(), QSize(form.cx, form.cy));
  EXPECT_EQ(Frame()->GetWidget()->size(), QSize(form.cx, menu + form.cy));

  ViewSize(form.cx - 50, form.cy + 40);
  view->ResizeParentToFit();  // narrower than the form: the width stays
  EXPECT_EQ(view->GetWidget()->size(), QSize(form.cx - 50, form.cy));

  view->ResizeParentToFit(FALSE);  // both ways
  EXPECT_EQ(view->GetWidget()->size(), QSize(form.cx, form.cy));
}

TEST_F(FormViewTest, DialogKeysMoveTheFocusInsideTheForm) {
  Frame()->GetWidget()->activateWindow();
  ASSERT_TRUE(uitest::WaitUntil([this] { return Frame()->GetWidget()->isActiveWindow(); }));
  QWidget* plain = view->GetDlgItem(kPlain)->GetWidget();
  QWidget* button = view->GetDlgItem(kButton)->GetWidget();
  plain->setFocus();
  ASSERT_TRUE(plain->hasFocus());
  // A Tab key event with "\t" as its text. The form moves the focus to the next tab stop, the
  // button, instead of letting the edit take the key.
  uitest::TapKey(plain, Qt::Key_Tab, 15, Qt::NoModifier, QStringLiteral("\t"));
  EXPECT_TRUE(button->hasFocus());
  uitest::TapKey(button, Qt::Key_Backtab, 15, Qt::ShiftModifier, QStringLiteral("\t"));
  EXPECT_TRUE(plain->hasFocus());
  // Typed characters still reach the field.
  uitest::TypeText(plain, QStringLiteral("ab"));
  EXPECT_EQ(static_cast<QLineEdit*>(plain)->text(), QStringLiteral("ab"));
}

}  // namespace
}  // namespace frametest
