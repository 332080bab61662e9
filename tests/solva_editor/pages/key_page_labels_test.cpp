/*
 * Checks how a key code becomes a button caption and colour. SetKeyLabel handles one key,
 * UpdateAllKeys relabels a whole page from that page's own layer of the image, and SetPageKeyText
 * sets a fixed one-line text. Captions are the same on every page, but only the Default page sets
 * the caption colour by code class; FN pages leave the button's colour as it was. The last test
 * renders a button to an image to check that the stored colour is the one actually painted.
 */
#include <gtest/gtest.h>

#include "tests/solva_editor/pages/key_page_fixture.h"

namespace {

using keypagetest::KeyPagesTest;

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kStartColour = 0x12345678;  // a colour no code class has

// One row per code: the caption every page shows and the colour the Default page then holds.
struct Shown {
  std::uint16_t code;
  const char* caption;
  std::uint32_t defaultColour;  // kStartColour: the colour is left as it was
};

// Captions by code class, and the Default page's colours.
const Shown kShown[] = {
    {0x0104, "Media\nRewind", 0xFF006400},
    {0x0205, "Macro\n#5", 0xFF0000C8},
    {0x0317, "Mouse\nMouse Btn 8", 0xFF6400C8},
    {0x0402, "LED\nDAC0\nstep up", 0xFFC86400},  // a label with a line break: three lines
    {0xE104, "L-Shift\nA", kBlack},
    {0xE6FF, "R-ALT\nFN1", kBlack},
    {0x0004, "A", kBlack},
    {0x0000, "", kBlack},
    {0x0120, "Media", 0xFF006400},
    {0xFFFF, "", kStartColour},
};

// Each page's key 77 is first set to kStartColour, so a page that leaves the colour alone is seen
// to do so. The caption is checked both in m_strCaption and as the window text.
TEST_F(KeyPagesTest, SetKeyLabelShowsTheCodeAndColoursOnlyTheDefaultPage) {
  for (const Shown& s : kShown) {
    SCOPED_TRACE(testing::Message() << std::hex << "code 0x" << s.code);
    for (CKeyPage* page : Pages()) {
      page->m_keys[77].m_crText = kStartColour;
      page->SetKeyLabel(77, s.code);
      EXPECT_EQ(page->m_keys[77].m_strCaption, QString::fromUtf8(s.caption));
      EXPECT_EQ(page->m_keys[77].GetWindowText(), QString::fromUtf8(s.caption));
    }
    EXPECT_EQ(defaultPage.m_keys[77].m_crText, s.defaultColour);
    EXPECT_EQ(fn1Page.m_keys[77].m_crText, kStartColour);
    EXPECT_EQ(fn2Page.m_keys[77].m_crText, kStartColour);
  }
}

// The buttons start black and FN pages never recolour them, so class codes stay black there.
TEST_F(KeyPagesTest, FnPageCaptionsStayInTheButtonsBlack) {
  fn1Page.SetKeyLabel(3, 0x0104);
  fn2Page.SetKeyLabel(3, 0x0205);
  EXPECT_EQ(fn1Page.m_keys[3].m_crText, kBlack);
  EXPECT_EQ(fn2Page.m_keys[3].m_crText, kBlack);
}

// 0xFFFF empties the caption but keeps the colour of 0x0300 shown before, the same class colour
// the table lists for 0x0317.
TEST_F(KeyPagesTest, EmptyCodeKeepsTheColourOfTheCodeShownBefore) {
  defaultPage.SetKeyLabel(5, 0x0300);
  defaultPage.SetKeyLabel(5, 0xFFFF);
  EXPECT_TRUE(defaultPage.m_keys[5].m_strCaption.isEmpty());
  EXPECT_EQ(defaultPage.m_keys[5].m_crText, 0xFF6400C8u);
}

// Each page reads its own layer at 0x000, 0x300 or 0x600. On the FN pages 0x0005 and 0x0006 show
// as "B" and "C". Every other key stays empty because the blank image holds the empty code there.
TEST_F(KeyPagesTest, UpdateAllKeysShowsEachPageItsOwnLayer) {
  SetEntry(kDefaultLayer, 0, 0x0004);
  SetEntry(kDefaultLayer, 383, 0x0104);
  SetEntry(kFn1Layer, 0, 0x0005);
  SetEntry(kFn1Layer, 383, 0xE104);
  SetEntry(kFn2Layer, 0, 0x0006);
  SetEntry(kFn2Layer, 383, 0x0205);
  for (CKeyPage* page : Pages()) page->UpdateAllKeys();

  EXPECT_EQ(defaultPage.m_keys[0].m_strCaption, QStringLiteral("A"));
  EXPECT_EQ(defaultPage.m_keys[383].m_strCaption, QStringLiteral("Media\nRewind"));
  EXPECT_EQ(defaultPage.m_keys[383].m_crText, 0xFF006400u);
  EXPECT_EQ(fn1Page.m_keys[0].m_strCaption, QStringLiteral("B"));
  EXPECT_EQ(fn1Page.m_keys[383].m_strCaption, QStringLiteral("L-Shift\nA"));
  EXPECT_EQ(fn2Page.m_keys[0].m_strCaption, QStringLiteral("C"));
  EXPECT_EQ(fn2Page.m_keys[383].m_strCaption, QStringLiteral("Macro\n#5"));
  EXPECT_EQ(fn2Page.m_keys[383].m_crText, kBlack);
  for (int idx = 1; idx < 383; ++idx) {
    ASSERT_TRUE(defaultPage.m_keys[idx].m_strCaption.isEmpty()) << idx;
    ASSERT_TRUE(fn1Page.m_keys[idx].m_strCaption.isEmpty()) << idx;
    ASSERT_TRUE(fn2Page.m_keys[idx].m_strCaption.isEmpty()) << idx;
  }
}

// A second UpdateAllKeys rewrites every caption from the image as it is now, so a key emptied in
// between loses its old text.
TEST_F(KeyPagesTest, UpdateAllKeysRelabelsEveryKeyFromTheImageNow) {
  SetEntry(kDefaultLayer, 40, 0x0004);
  defaultPage.UpdateAllKeys();
  SetEntry(kDefaultLayer, 40, 0xFFFF);  // a new project: the image is emptied
  defaultPage.UpdateAllKeys();
  EXPECT_TRUE(defaultPage.m_keys[40].m_strCaption.isEmpty());
}

// A page with no image skips UpdateAllKeys. A caption set earlier by SetKeyLabel stays.
TEST_F(KeyPagesTest, UpdateAllKeysWithoutAnImageLeavesTheButtons) {
  CTabFn1 loose;
  ASSERT_TRUE(loose.Create(&tabs));
  loose.SetKeyLabel(9, 0x0004);
  loose.UpdateAllKeys();  // no image yet: nothing to show, nothing read
  EXPECT_EQ(loose.m_keys[9].m_strCaption, QStringLiteral("A"));
}

TEST_F(KeyPagesTest, SetPageKeyTextShowsOneLineAndKeepsTheColour) {
  fn1Page.SetKeyLabel(12, 0xE104);
  fn1Page.m_keys[12].m_crText = kStartColour;
  fn1Page.SetPageKeyText(12, QStringLiteral("FN1"));
  EXPECT_EQ(fn1Page.m_keys[12].m_strCaption, QStringLiteral("FN1"));
  EXPECT_EQ(fn1Page.m_keys[12].m_strLine1, QStringLiteral("FN1"));
  EXPECT_TRUE(fn1Page.m_keys[12].m_strLine2.isEmpty());
  EXPECT_EQ(fn1Page.m_keys[12].m_crText, kStartColour);
  fn2Page.SetPageKeyText(12, QString());
  EXPECT_TRUE(fn2Page.m_keys[12].m_strCaption.isEmpty());
}

// Index -1 and 384 lie just outside 0..383. Every call with them is dropped, and neither
// neighbouring key 0 nor 383 is touched.
TEST_F(KeyPagesTest, KeyIndexesOutsideTheGridAreIgnored) {
  for (CKeyPage* page : Pages()) {
    page->SetKeyLabel(-1, 0x0004);
    page->SetKeyLabel(384, 0x0004);
  }
  fn1Page.SetPageKeyText(384, QStringLiteral("x"));
  fn2Page.SetPageKeyText(-1, QStringLiteral("x"));
  for (CKeyPage* page : Pages()) {
    EXPECT_TRUE(page->m_keys[0].m_strCaption.isEmpty());
    EXPECT_TRUE(page->m_keys[383].m_strCaption.isEmpty());
  }
}

}  // namespace

namespace {

// The darkest caption pixel of a key as it is painted.
QRgb InkOf(const CCustomButton& key) {
  // Renders at 60 by 60, the keys' size on the page.
  const QImage image = key.RenderImage(60, 60);
  QRgb darkest = qRgb(255, 255, 255);
  // A 3-pixel margin on each side is skipped, keeping the button's edge out of the search for the
  // darkest pixel.
  for (int y = 3; y < 57; ++y)
    for (int x = 3; x < 57; ++x)
      if (qGray(image.pixel(x, y)) < qGray(darkest)) darkest = image.pixel(x, y);
  return darkest;
}

// The darkest pixel stands in for the caption's ink. Media must be clearly green and macro clearly
// blue, by 40 and 60 levels over the other channels. The FN page's caption must be dark (grey
// under 60) and nearly neutral.
TEST_F(KeyPagesTest, DefaultPageCaptionsArePaintedInTheirClassColour) {
  defaultPage.SetKeyLabel(0, 0x0104);  // media: dark green 0x006400
  defaultPage.SetKeyLabel(1, 0x0205);  // macro: blue 0x0000C8
  fn1Page.SetKeyLabel(0, 0x0104);      // black on an FN page
  const QRgb media = InkOf(defaultPage.m_keys[0]);
  EXPECT_GT(qGreen(media), qRed(media) + 40);
  EXPECT_GT(qGreen(media), qBlue(media) + 40);
  const QRgb macro = InkOf(defaultPage.m_keys[1]);
  EXPECT_GT(qBlue(macro), qRed(macro) + 60);
  EXPECT_GT(qBlue(macro), qGreen(macro) + 60);
  const QRgb plain = InkOf(fn1Page.m_keys[0]);
  EXPECT_LT(qGray(plain), 60);
  EXPECT_LT(std::abs(qRed(plain) - qGreen(plain)) + std::abs(qGreen(plain) - qBlue(plain)), 20);
}

}  // namespace
