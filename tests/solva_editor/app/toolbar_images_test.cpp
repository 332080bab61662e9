/*
 * Checks the toolbar images: each of nine consecutive command ids gives its own 16 x 16 picture
 * with over 30 painted pixels, an unknown id gives a blank one, and the 32-pixel application icon
 * is well inked.
 */
#include "solva_editor/app/toolbar_images.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A pixel counts as painted if its alpha is above zero, whatever its colour.
int PaintedPixels(const QImage& image) {
  int painted = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) painted += qAlpha(image.pixel(x, y)) > 0;
  return painted;
}

TEST(ToolbarImages, NineDistinctSixteenPixelPictures) {
  std::set<QByteArray> seen;
  for (UINT command = 32772; command <= 32780; ++command) {
    const QImage image = ToolbarImage(command);
    EXPECT_EQ(image.size(), QSize(16, 16)) << command;
    EXPECT_GT(PaintedPixels(image), 30) << command;
    seen.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
  }
  EXPECT_EQ(seen.size(), 9u);
  EXPECT_EQ(PaintedPixels(ToolbarImage(1)), 0);
  EXPECT_GT(PaintedPixels(ApplicationIconImage(32)), 200);
}

}  // namespace
