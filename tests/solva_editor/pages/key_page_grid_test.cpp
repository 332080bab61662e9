/*
 * Checks how each of the three key pages is built. The tests cover its dialog template, its 16 by
 * 24 grid of key buttons with their ids and places, the X and Y labels round the grid, the font
 * shared by all of them, and a page object's state before and after it has windows. All but the
 * last two tests use the fixture, which creates the pages in a host window and attaches the image.
 * Places follow one rule: column x and row y start at 45 + 65 times the index, and each key is 60
 * pixels square. The grid and its labels therefore fill 1080 by 1630.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "tests/solva_editor/pages/key_page_fixture.h"

namespace {

using keypagetest::KeyPagesTest;

QRect Geometry(const CWnd& wnd) { return wnd.GetWidget()->geometry(); }
// Builds a QRect from left, top, right and bottom edges with the right and bottom exclusive, so
// Rect(45, 45, 105, 105) is the 60 by 60 square at 45, 45.
QRect Rect(int l, int t, int r, int b) { return QRect(l, t, r - l, b - t); }

TEST_F(KeyPagesTest, EachPageIsAChildDialogWithItsTemplate) {
  // Ids and template sizes in the order Pages() returns: Default, FN1, FN2.
  const UINT idds[] = {310, 311, 312};
  const int widths[] = {500, 500, 320};
  const int heights[] = {330, 330, 200};
  const auto pages = Pages();
  for (int i = 0; i < 3; ++i) {
    const ui::DialogTemplate& t = pages[i]->Template();
    EXPECT_EQ(t.id, idds[i]);
    EXPECT_EQ(t.style, static_cast<DWORD>(WS_CHILD | WS_VSCROLL | WS_HSCROLL));
    EXPECT_EQ(t.fontName, QStringLiteral("MS Shell Dlg"));
    EXPECT_EQ(t.pointSize, 8);
    EXPECT_EQ(t.cx, widths[i]);
    EXPECT_EQ(t.cy, heights[i]);
    EXPECT_TRUE(t.items.empty());
    EXPECT_EQ(pages[i]->GetParent(), &tabs);
    EXPECT_FALSE(pages[i]->GetStyle() & WS_VISIBLE);  // the view shows the page of its tab
  }
}

// After creation each page window is resized to the grid. Width 45 + 65 * 15 + 60 = 1080 ends at
// the last key column. Height 1630 ends at the bottom labels (1605 + 25). Both scroll offsets
// start at 0.
TEST_F(KeyPagesTest, WindowIsTheGridSizeAfterInitialisation) {
  for (CKeyPage* page : Pages()) {
    EXPECT_EQ(Geometry(*page), QRect(0, 0, 1080, 1630));
    EXPECT_EQ(page->m_rcWindow.Width(), 1080);
    EXPECT_EQ(page->m_rcWindow.Height(), 1630);
    EXPECT_EQ(page->m_nGridWidth, 1080);
    EXPECT_EQ(page->m_nGridHeight, 1630);
    EXPECT_EQ(page->m_nScrollX, 0);
    EXPECT_EQ(page->m_nScrollY, 0);
    EXPECT_EQ(page->m_pImage, &image);
  }
}

// Index 368 = 16 * 23 is the first key of the last row, and 383 is the last key. Key 53 adds one
// inner point to the four corners.
TEST_F(KeyPagesTest, KeyButtonsAtTheCornersOfTheGrid) {
  struct Corner {
    int idx;
    QRect rect;
  };
  const Corner corners[] = {
      {0, Rect(45, 45, 105, 105)},                                       // X 0, Y 0
      {15, Rect(1020, 45, 1080, 105)},                                   // X 15, Y 0
      {368, Rect(45, 1540, 105, 1600)},                                  // X 0, Y 23
      {383, Rect(1020, 1540, 1080, 1600)},                               // X 15, Y 23
      {53, Rect(45 + 65 * 5, 45 + 65 * 3, 105 + 65 * 5, 105 + 65 * 3)},  // X 5, Y 3
  };
  // Each page numbers its keys from its own first id. Key 383 therefore gets 2784, 3784 and 4784,
  // as checked below.
  const int firstIds[] = {2401, 3401, 4401};
  const auto pages = Pages();
  for (int p = 0; p < 3; ++p) {
    for (const Corner& c : corners) {
      const CCustomButton& key = pages[p]->m_keys[c.idx];
      EXPECT_EQ(Geometry(key), c.rect) << c.idx;
      EXPECT_EQ(key.GetDlgCtrlID(), firstIds[p] + c.idx);
      EXPECT_EQ(key.m_nIndex, c.idx);
      EXPECT_EQ(key.GetParent(), pages[p]);
      EXPECT_EQ(pages[p]->GetDlgItem(firstIds[p] + c.idx), &key);
      // Apart from WS_VISIBLE, a key's style is exactly WS_CHILD | BS_MULTILINE. The multiline
      // style lets two-line captions such as "Media\nRewind" wrap.
      EXPECT_EQ(key.GetStyle() & ~WS_VISIBLE, static_cast<DWORD>(WS_CHILD | BS_MULTILINE));
      EXPECT_TRUE(key.GetStyle() & WS_VISIBLE);
      EXPECT_TRUE(key.m_strCaption.isEmpty());  // blank until the first relabelling
    }
  }
  EXPECT_EQ(defaultPage.m_keys[383].GetDlgCtrlID(), 2784);
  EXPECT_EQ(fn1Page.m_keys[383].GetDlgCtrlID(), 3784);
  EXPECT_EQ(fn2Page.m_keys[383].GetDlgCtrlID(), 4784);
}

// Walks all 384 keys of each page in row-major order. ASSERT stops at the first misplaced key
// rather than reporting hundreds of failures.
TEST_F(KeyPagesTest, EveryKeyButtonHasItsOwnIdAndPlace) {
  for (CKeyPage* page : Pages()) {
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < 16; ++x) {
        const int idx = 16 * y + x;
        const CCustomButton& key = page->m_keys[idx];
        ASSERT_EQ(Geometry(key), QRect(45 + 65 * x, 45 + 65 * y, 60, 60)) << idx;
        ASSERT_EQ(key.GetDlgCtrlID(), page->FirstKeyId() + idx);
        ASSERT_EQ(key.m_nIndex, idx);
      }
    }
  }
}

// The top and bottom column labels share x placement with their column's key. Row labels span
// their row's key height in the 15..40 strip left of the grid.
TEST_F(KeyPagesTest, RowAndColumnLabels) {
  constexpr DWORD kLabelStyle = 0x50002301;  // child, visible, centred, centred vertically, notify, edit-control
  for (CKeyPage* page : Pages()) {
    for (int x = 0; x < 16; ++x) {
      const CStatic& top = page->m_colLabelsTop[x];
      const CStatic& bottom = page->m_colLabelsBottom[x];
      EXPECT_EQ(top.GetWindowText(), QStringLiteral("X:%1").arg(x));
      EXPECT_EQ(bottom.GetWindowText(), QStringLiteral("X:%1").arg(x));
      EXPECT_EQ(Geometry(top), Rect(45 + 65 * x, 15, 105 + 65 * x, 40));
      EXPECT_EQ(Geometry(bottom), Rect(45 + 65 * x, 1605, 105 + 65 * x, 1630));
      // Labels carry no control id, unlike the key buttons.
      EXPECT_EQ(top.GetDlgCtrlID(), 0);
      EXPECT_EQ(bottom.GetDlgCtrlID(), 0);
      EXPECT_EQ(top.GetStyle(), kLabelStyle);
      EXPECT_EQ(bottom.GetStyle(), kLabelStyle);
    }
    for (int y = 0; y < 24; ++y) {
      const CStatic& row = page->m_rowLabels[y];
      EXPECT_EQ(row.GetWindowText(), QStringLiteral("Y:%1").arg(y));
      EXPECT_EQ(Geometry(row), Rect(15, 45 + 65 * y, 40, 105 + 65 * y));
      EXPECT_EQ(row.GetDlgCtrlID(), 0);
      EXPECT_EQ(row.GetStyle(), kLabelStyle);
    }
    EXPECT_EQ(page->m_colLabelsTop[15].GetWindowText(), QStringLiteral("X:15"));
    EXPECT_EQ(page->m_rowLabels[23].GetWindowText(), QStringLiteral("Y:23"));
  }
}

// Keys and all three label sets take the page's own font object, checked on one sample of each.
TEST_F(KeyPagesTest, LabelsAndKeysUseThePageFont) {
  for (CKeyPage* page : Pages()) {
    ASSERT_TRUE(page->m_font.IsCreated());
    EXPECT_EQ(page->m_font.GetQFont().family(), QStringLiteral("Liberation Sans"));  // the dialog face as drawn
    EXPECT_DOUBLE_EQ(page->m_font.GetQFont().pointSizeF(), 8.0);
    EXPECT_EQ(page->m_keys[200].GetWidget()->font(), page->m_font.GetQFont());
    EXPECT_EQ(page->m_colLabelsTop[3].GetWidget()->font(), page->m_font.GetQFont());
    EXPECT_EQ(page->m_rowLabels[7].GetWidget()->font(), page->m_font.GetQFont());
    EXPECT_EQ(page->m_colLabelsBottom[9].GetWidget()->font(), page->m_font.GetQFont());
  }
}

// A page object that has not been created has no window handle, no image or view, zero sizes and
// offsets, and no font. Its key and label members also have no windows.
TEST(KeyPages, NewPageObjectsHaveNoWindowsAndZeroMembers) {
  CTabDefault page;
  EXPECT_EQ(page.m_hWnd, nullptr);
  EXPECT_EQ(page.m_pImage, nullptr);
  EXPECT_EQ(page.m_hViewWnd, nullptr);
  EXPECT_EQ(page.m_pTabFn1, nullptr);
  EXPECT_EQ(page.m_pTabFn2, nullptr);
  EXPECT_EQ(page.m_rcWindow, CRect());
  EXPECT_EQ(page.m_nScrollY, 0);
  EXPECT_EQ(page.m_nScrollX, 0);
  EXPECT_EQ(page.m_cyClient, 0);
  EXPECT_EQ(page.m_cxClient, 0);
  EXPECT_EQ(page.m_nGridWidth, 0);
  EXPECT_EQ(page.m_nGridHeight, 0);
  EXPECT_FALSE(page.m_font.IsCreated());
  EXPECT_EQ(page.m_keys[0].m_hWnd, nullptr);
  EXPECT_EQ(page.m_rowLabels[0].m_hWnd, nullptr);
  CTabFn2 fn2;
  EXPECT_EQ(fn2.m_keys[383].m_hWnd, nullptr);
  EXPECT_EQ(fn2.m_pImage, nullptr);
}

// The page lives only inside the inner scope. Its handles are kept so the test can check that its
// key and label windows are destroyed with the page object.
TEST(KeyPages, DestroyingAPageRemovesItsWindows) {
  CWnd host;
  ASSERT_TRUE(host.Create(QString(), 0, CRect(0, 0, 300, 300), nullptr));
  HWND key = nullptr;
  HWND label = nullptr;
  {
    CTabFn1 page;
    ASSERT_TRUE(page.Create(&host));
    key = page.m_keys[17].m_hWnd;
    label = page.m_rowLabels[2].m_hWnd;
    ASSERT_TRUE(IsWindow(key));
  }
  EXPECT_FALSE(IsWindow(key));
  EXPECT_FALSE(IsWindow(label));
}

}  // namespace
