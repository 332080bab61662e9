/*
 * Tests the scrolling of a key page, whose 1080 by 1630 grid is larger than its client area. Two
 * free functions hold the arithmetic. KeyPageScrollDelta turns a scroll code, thumb position,
 * current position and extent into the pixels to move, or nothing. KeyPageClampedScroll keeps a
 * position between 0 and the extent. The extent is grid size minus client size. The fixture places
 * the Default page at 500 by 647 including both bars. WM_VSCROLL and WM_HSCROLL messages, or the
 * Qt scroll bars' own actions, are then checked against m_nScrollX, m_nScrollY, the bar settings
 * and the shifted positions of keys and labels.
 */
#include "solva_editor/pages/key_page_scroll.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include "tests/solva_editor/dialogs/key_dialog_script.h"
#include "tests/solva_editor/pages/key_page_fixture.h"

namespace {

constexpr int kBar = 17;  // a window's scroll bar is 17 pixels thick
constexpr int kGridWidth = 1080;
constexpr int kGridHeight = 1630;

// One call of KeyPageScrollDelta and its expected result. A delta of nullopt means the position is
// not to change.
struct StepCase {
  UINT code;
  int thumb;
  int position;
  int extent;
  std::optional<int> delta;
};

// Lines are extent / 20, pages extent / 10, at least 5 pixels; steps stop at
// the ends; thumbs go where they are dragged.
const StepCase kSteps[] = {
    {SB_LINEDOWN, 0, 0, 1000, 50},
    {SB_PAGEDOWN, 0, 0, 1000, 100},
    {SB_LINEDOWN, 0, 980, 1000, 20},
    {SB_PAGEDOWN, 0, 950, 1000, 50},
    {SB_LINEDOWN, 0, 1000, 1000, std::nullopt},
    {SB_PAGEDOWN, 0, 1001, 1000, std::nullopt},
    {SB_LINEUP, 0, 0, 1000, std::nullopt},
    {SB_PAGEUP, 0, 0, 1000, std::nullopt},
    {SB_LINEUP, 0, 500, 1000, -50},
    {SB_PAGEUP, 0, 500, 1000, -100},
    {SB_LINEUP, 0, 30, 1000, -30},
    {SB_PAGEUP, 0, 70, 1000, -70},
    {SB_THUMBTRACK, 333, 0, 1000, 333},
    {SB_THUMBPOSITION, 333, 500, 1000, -167},
    {SB_THUMBTRACK, 500, 500, 1000, 0},
    {SB_TOP, 0, 500, 1000, std::nullopt},
    {SB_BOTTOM, 0, 500, 1000, std::nullopt},
    {SB_ENDSCROLL, 0, 500, 1000, std::nullopt},
    {SB_LINEDOWN, 0, 0, 119, 5},  // 119 / 20 = 5
    {SB_LINEDOWN, 0, 0, 99, 5},   // 99 / 20 = 4: at least 5
    {SB_LINEDOWN, 0, 0, 140, 7},
    {SB_PAGEDOWN, 0, 0, 59, 5},  // 59 / 10 = 5
    {SB_PAGEDOWN, 0, 0, 49, 5},  // 49 / 10 = 4: at least 5
    {SB_PAGEDOWN, 0, 0, 3, 3},   // never beyond the extent
    {SB_LINEDOWN, 0, 0, 0, std::nullopt},
    {SB_LINEDOWN, 0, 0, -200, std::nullopt},  // the client is larger than the grid
    {SB_LINEUP, 0, 0, -200, std::nullopt},
};

// Runs every row. For example, SB_LINEDOWN at 980 of 1000 would step 50, but only 20 remain, so
// the delta is 20.
TEST(KeyPageScrollSteps, LineAndPageStepsComeFromTheExtent) {
  for (const StepCase& c : kSteps) {
    EXPECT_EQ(KeyPageScrollDelta(c.code, c.thumb, c.position, c.extent), c.delta)
        << "code " << c.code << " at " << c.position << " of " << c.extent;
  }
}

// The position is capped at the extent. A negative extent, meaning the client is larger than the
// grid, or a negative position both give 0.
TEST(KeyPageScrollSteps, ClampKeepsThePositionWithinTheExtent) {
  EXPECT_EQ(KeyPageClampedScroll(1000, 630), 630);
  EXPECT_EQ(KeyPageClampedScroll(400, 630), 400);
  EXPECT_EQ(KeyPageClampedScroll(400, -50), 0);
  EXPECT_EQ(KeyPageClampedScroll(-3, 100), 0);
}

class KeyPageScrollTest : public keypagetest::KeyPagesTest {
 protected:
  void SetUp() override {
    KeyPagesTest::SetUp();
    // Laid out on the tab as the view does it: a client of 483 x 630 leaves
    // 1000 pixels to scroll down and 597 to the right.
    Place(483 + kBar, 630 + kBar);
  }

  // Places the page at 2, 24 in the tab window and shows it. The size includes the 17-pixel bars,
  // so 500 by 647 leaves a 483 by 630 client.
  void Place(int width, int height) { defaultPage.SetWindowPos(&CWnd::wndTop, 2, 24, width, height, SWP_SHOWWINDOW); }
  // The thumb position travels in the high word of wParam, as with a real scroll message.
  void VScroll(UINT code, int pos = 0) { defaultPage.SendMessage(WM_VSCROLL, MAKEWPARAM(code, pos)); }
  void HScroll(UINT code, int pos = 0) { defaultPage.SendMessage(WM_HSCROLL, MAKEWPARAM(code, pos)); }
  QPoint KeyAt(int idx) { return defaultPage.m_keys[idx].GetWidget()->pos(); }
  QRect BottomLabel(int x) { return defaultPage.m_colLabelsBottom[x].GetWidget()->geometry(); }
  QScrollBar* Bar(int bar) { return defaultPage.GetScrollBarWidget(bar); }
  // Reads the full SCROLLINFO of one bar: range, page and position.
  SCROLLINFO Info(int bar) {
    SCROLLINFO info;
    defaultPage.GetScrollInfo(bar, &info, SIF_ALL);
    return info;
  }
};

// The bar range runs over the whole grid, 0..1630 vertically, and the page is the client height,
// 630. The thumb can therefore travel 1630 - 630 = 1000. Both bars are enabled because the grid
// exceeds the client both ways.
TEST_F(KeyPageScrollTest, SizeSetsBothBarsFromTheGridAndTheClient) {
  EXPECT_EQ(defaultPage.m_cxClient, 483);
  EXPECT_EQ(defaultPage.m_cyClient, 630);
  CRect client;
  defaultPage.GetClientRect(&client);
  EXPECT_EQ(client, CRect(0, 0, 483, 630));
  const SCROLLINFO v = Info(SB_VERT);
  EXPECT_EQ(v.nMin, 0);
  EXPECT_EQ(v.nMax, kGridHeight);
  EXPECT_EQ(v.nPage, 630u);
  EXPECT_EQ(v.nPos, 0);
  const SCROLLINFO h = Info(SB_HORZ);
  EXPECT_EQ(h.nMax, kGridWidth);
  EXPECT_EQ(h.nPage, 483u);
  EXPECT_EQ(h.nPos, 0);
  EXPECT_TRUE(Bar(SB_VERT)->isEnabled());
  EXPECT_TRUE(Bar(SB_HORZ)->isEnabled());
}

// Scrolling moves every child by minus the offset. After line down 50 and page down 100, the
// offset is 150, key 383 sits at 1540 - 150, and row label 0 has moved with the keys.
TEST_F(KeyPageScrollTest, LineAndPageDownMoveTheKeysUp) {
  VScroll(SB_LINEDOWN);
  EXPECT_EQ(defaultPage.m_nScrollY, 50);
  EXPECT_EQ(KeyAt(0), QPoint(45, 45 - 50));
  EXPECT_EQ(defaultPage.GetScrollPos(SB_VERT), 50);
  VScroll(SB_PAGEDOWN);
  EXPECT_EQ(defaultPage.m_nScrollY, 150);
  EXPECT_EQ(KeyAt(383), QPoint(1020, 1540 - 150));
  EXPECT_EQ(defaultPage.m_rowLabels[0].GetWidget()->pos(), QPoint(15, 45 - 150));
  VScroll(SB_LINEUP);
  EXPECT_EQ(defaultPage.m_nScrollY, 100);
  EXPECT_EQ(KeyAt(0), QPoint(45, 45 - 100));
}

// Up steps at 0 do nothing. Twelve page-downs of 100 would pass 1000, but the position stops at
// the extent, and the bottom labels' lower edge then meets the client's bottom at 630.
TEST_F(KeyPageScrollTest, VerticalStepsStopAtBothEnds) {
  VScroll(SB_LINEUP);
  VScroll(SB_PAGEUP);
  EXPECT_EQ(defaultPage.m_nScrollY, 0);
  EXPECT_EQ(KeyAt(0), QPoint(45, 45));
  for (int i = 0; i < 12; ++i) VScroll(SB_PAGEDOWN);
  EXPECT_EQ(defaultPage.m_nScrollY, 1000);
  EXPECT_EQ(BottomLabel(0), QRect(45, 1605 - 1000, 60, 25));  // the grid's bottom edge at the client's
  VScroll(SB_LINEDOWN);
  EXPECT_EQ(defaultPage.m_nScrollY, 1000);
  EXPECT_EQ(defaultPage.GetScrollPos(SB_VERT), 1000);
}

// THUMBTRACK and THUMBPOSITION jump to the dragged position. ENDSCROLL, TOP and BOTTOM are
// ignored. The last jump to 20 puts key 0 at 45 - 20 = 25.
TEST_F(KeyPageScrollTest, ThumbGoesExactlyWhereItIsDraggedAndEndScrollDoesNothing) {
  VScroll(SB_THUMBTRACK, 333);
  EXPECT_EQ(defaultPage.m_nScrollY, 333);
  EXPECT_EQ(KeyAt(0), QPoint(45, 45 - 333));
  VScroll(SB_ENDSCROLL);
  VScroll(SB_TOP);
  VScroll(SB_BOTTOM);
  EXPECT_EQ(defaultPage.m_nScrollY, 333);
  VScroll(SB_THUMBPOSITION, 20);
  EXPECT_EQ(defaultPage.m_nScrollY, 20);
  EXPECT_EQ(KeyAt(0), QPoint(45, 25));
}

// The horizontal extent is 1080 - 483 = 597, so a line is 29 and a page 59. One line plus one page
// gives 88, the right end is 597, and one page left gives 597 - 59 = 538. Horizontal scrolling
// leaves m_nScrollY at 0.
TEST_F(KeyPageScrollTest, HorizontalStepsComeFromTheWidthAndStopAtTheEnds) {
  HScroll(SB_LINELEFT);
  EXPECT_EQ(defaultPage.m_nScrollX, 0);
  HScroll(SB_LINERIGHT);  // 597 / 20 = 29
  EXPECT_EQ(defaultPage.m_nScrollX, 29);
  EXPECT_EQ(KeyAt(0), QPoint(45 - 29, 45));
  HScroll(SB_PAGERIGHT);  // 597 / 10 = 59
  EXPECT_EQ(defaultPage.m_nScrollX, 88);
  for (int i = 0; i < 12; ++i) HScroll(SB_PAGERIGHT);
  EXPECT_EQ(defaultPage.m_nScrollX, 597);
  EXPECT_EQ(KeyAt(15), QPoint(1020 - 597, 45));  // key 15's right edge at the client's, 483
  HScroll(SB_PAGELEFT);
  EXPECT_EQ(defaultPage.m_nScrollX, 538);
  HScroll(SB_THUMBTRACK, 0);
  EXPECT_EQ(defaultPage.m_nScrollX, 0);
  EXPECT_EQ(KeyAt(0), QPoint(45, 45));
  EXPECT_EQ(defaultPage.m_nScrollY, 0);
}

// Growing the client to 900 by 1000 shrinks the extents to 630 and 180. The offsets are clamped to
// them, so the grid's far edges stay on the client's edges. At 1200 by 1800 the client exceeds the
// grid, the extents go negative, and everything returns to 0 with the bars disabled.
TEST_F(KeyPageScrollTest, PageGrowingWhileScrolledComesBackWithItsKeys) {
  for (int i = 0; i < 12; ++i) VScroll(SB_PAGEDOWN);
  for (int i = 0; i < 12; ++i) HScroll(SB_PAGERIGHT);
  ASSERT_EQ(defaultPage.m_nScrollY, 1000);
  ASSERT_EQ(defaultPage.m_nScrollX, 597);

  Place(900 + kBar, 1000 + kBar);  // 630 to scroll down, 180 to the right
  EXPECT_EQ(defaultPage.m_nScrollY, 630);
  EXPECT_EQ(defaultPage.m_nScrollX, 180);
  EXPECT_EQ(Info(SB_VERT).nPos, 630);
  EXPECT_EQ(Info(SB_HORZ).nPos, 180);
  EXPECT_EQ(BottomLabel(15).bottom() + 1, 1000);  // no blank band below the grid
  EXPECT_EQ(KeyAt(15).x() + 60, 900);             // nor right of it
  EXPECT_EQ(KeyAt(0), QPoint(45 - 180, 45 - 630));

  Place(1200, 1800);  // larger than the grid: back at the top left, nothing to scroll
  EXPECT_EQ(defaultPage.m_nScrollY, 0);
  EXPECT_EQ(defaultPage.m_nScrollX, 0);
  EXPECT_EQ(KeyAt(0), QPoint(45, 45));
  EXPECT_FALSE(Bar(SB_VERT)->isEnabled());  // shown disabled, not hidden
  EXPECT_FALSE(Bar(SB_VERT)->isHidden());
  EXPECT_FALSE(Bar(SB_HORZ)->isEnabled());
  VScroll(SB_LINEDOWN);
  HScroll(SB_PAGERIGHT);
  EXPECT_EQ(defaultPage.m_nScrollY, 0);
  EXPECT_EQ(defaultPage.m_nScrollX, 0);
}

// Shrinking to a 300 by 300 client enlarges the extent, so offset 400 stays valid and is kept. The
// vertical page becomes 300. fn1Page keeps its own offsets, so scrolling the Default page does not
// move its keys.
TEST_F(KeyPageScrollTest, ShrinkingKeepsThePositionAndEachPageScrollsOnItsOwn) {
  VScroll(SB_THUMBTRACK, 400);
  Place(300 + kBar, 300 + kBar);
  EXPECT_EQ(defaultPage.m_nScrollY, 400);
  EXPECT_EQ(KeyAt(0), QPoint(45, 45 - 400));
  EXPECT_EQ(Info(SB_VERT).nPage, 300u);
  EXPECT_EQ(fn1Page.m_nScrollY, 0);
  EXPECT_EQ(fn1Page.m_keys[0].GetWidget()->pos(), QPoint(45, 45));
}

// After scrolling to both ends, key 383 is still found by its id 2784. A click on it still opens
// the dialog on the entry and writes the answer to the image.
TEST_F(KeyPageScrollTest, ClicksStillReachTheKeysAfterScrolling) {
  VScroll(SB_THUMBTRACK, 1000);
  HScroll(SB_THUMBTRACK, 597);
  EXPECT_EQ(defaultPage.GetDlgItem(2784), &defaultPage.m_keys[383]);
  keypagetest::KeyDialogScript script;
  script.answers.push_back(0x0004);
  script.Run([&] { static_cast<QPushButton*>(defaultPage.m_keys[383].GetWidget())->click(); });
  EXPECT_EQ(script.openedOn, std::vector<std::uint16_t>{0xFFFF});
  EXPECT_EQ(Entry(kDefaultLayer, 383), 0x0004);
}

}  // namespace

namespace {

// Actions on the Qt bars reach the page as scroll messages. A page step down moves 1000 / 10 = 100
// and a line step right moves 597 / 20 = 29, and the bar value follows the page's position.
TEST_F(KeyPageScrollTest, TheUsersActionsOnTheBarsScrollThePage) {
  Bar(SB_VERT)->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(defaultPage.m_nScrollY, 100);
  EXPECT_EQ(Bar(SB_VERT)->value(), 100);
  Bar(SB_VERT)->triggerAction(QAbstractSlider::SliderToMaximum);  // SB_BOTTOM: ignored
  EXPECT_EQ(defaultPage.m_nScrollY, 100);
  EXPECT_EQ(Bar(SB_VERT)->value(), 100);
  Bar(SB_HORZ)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(defaultPage.m_nScrollX, 29);
  EXPECT_EQ(KeyAt(0), QPoint(45 - 29, 45 - 100));
}

}  // namespace
