// The key button painted at a device pixel ratio: twice the pixels at ratio 2,
// the same picture laid over them, and a caption whose glyphs are drawn at the
// device's resolution, as sharp as a label's beside it, not a logical-size
// picture scaled up.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QWidget>

#include "platform/ui/controls/static_text.h"
#include "solva_editor/controls/custom_button.h"

namespace {

constexpr QRgb kFace = 0xFFE1E1E1;
constexpr QRgb kBorder = 0xFFADADAD;
constexpr int kWidth = 60;
constexpr int kHeight = 40;
const QString kCaption = QStringLiteral("Esc");
// Fewer inked blocks than three letters make at ratio 2 mean no caption was drawn.
constexpr int kLeastInkedBlocks = 20;

bool Ink(QRgb p) { return qGray(p) < qGray(kFace) - 40; }

// Of the aligned 2 x 2 blocks that hold ink, away from the edges, the share
// whose four pixels are one colour. A picture scaled up twice from its logical
// size is made of such blocks only; one drawn at twice the resolution has ink
// edges inside its blocks.
// No ink at all gives 1: nothing was drawn sharply.
double UniformInkBlocks(const QImage& image) {
  int inked = 0;
  int uniform = 0;
  for (int y = 4; y + 1 < image.height() - 4; y += 2)
    for (int x = 4; x + 1 < image.width() - 4; x += 2) {
      const QRgb p[] = {image.pixel(x, y), image.pixel(x + 1, y), image.pixel(x, y + 1), image.pixel(x + 1, y + 1)};
      if (!(Ink(p[0]) || Ink(p[1]) || Ink(p[2]) || Ink(p[3]))) continue;
      ++inked;
      if (p[0] == p[1] && p[0] == p[2] && p[0] == p[3]) ++uniform;
    }
  return inked < kLeastInkedBlocks ? 1.0 : static_cast<double>(uniform) / inked;
}

class CustomButtonScaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(page.Create(QString(), WS_VISIBLE, CRect(0, 0, 200, 200), nullptr));
    ASSERT_TRUE(button.Create(QString(), WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &page, 2401));
    button.SetText(kCaption, QString());
  }

  CWnd page;
  CCustomButton button;
};

TEST_F(CustomButtonScaleTest, RatioTwoHasTwiceThePixelsOfTheSamePicture) {
  const QImage image = button.RenderImage(kWidth, kHeight, 2.0);
  EXPECT_EQ(image.size(), QSize(2 * kWidth, 2 * kHeight));
  EXPECT_EQ(image.devicePixelRatio(), 2.0);
  // The one-pixel border is two pixels wide; the face starts inside it.
  for (int i : {0, 1}) {
    EXPECT_EQ(image.pixel(i, kHeight), kBorder);
    EXPECT_EQ(image.pixel(2 * kWidth - 1 - i, kHeight), kBorder);
    EXPECT_EQ(image.pixel(kWidth, i), kBorder);
    EXPECT_EQ(image.pixel(kWidth, 2 * kHeight - 1 - i), kBorder);
  }
  EXPECT_EQ(image.pixel(2, 2), kFace);
  // The caption sits where it sits at ratio 1, at twice the coordinates.
  auto inkBox = [](const QImage& picture) {
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (Ink(picture.pixel(x, y))) box |= QRect(x, y, 1, 1);
    return box;
  };
  const QRect logical = inkBox(button.RenderImage(kWidth, kHeight));
  const QRect doubled = inkBox(image);
  ASSERT_FALSE(logical.isEmpty());
  EXPECT_NEAR(doubled.center().x(), 2 * logical.center().x(), 3);
  EXPECT_NEAR(doubled.center().y(), 2 * logical.center().y(), 3);
  EXPECT_NEAR(doubled.width(), 2 * logical.width(), 4);
}

TEST_F(CustomButtonScaleTest, TheCaptionIsAsSharpAsALabelAtRatioTwo) {
  // A label with the caption, painted at ratio 2 on the key's face colour.
  CStatic label;
  ASSERT_TRUE(label.Create(kCaption, WS_CHILD | WS_VISIBLE, CRect(0, 100, kWidth, 100 + kHeight), &page));
  QWidget* labelWidget = label.GetWidget();
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(7.0);
  labelWidget->setFont(font);
  QImage labelImage(2 * kWidth, 2 * kHeight, QImage::Format_ARGB32);
  labelImage.setDevicePixelRatio(2.0);
  labelImage.fill(kFace);
  labelWidget->render(&labelImage, QPoint(), QRegion(), QWidget::DrawChildren);
  const double labelShare = UniformInkBlocks(labelImage);

  const double keyShare = UniformInkBlocks(button.RenderImage(kWidth, kHeight, 2.0));

  // The logical-size picture scaled up, as the screen showed it before.
  const QImage logical = button.RenderImage(kWidth, kHeight);
  const QImage scaledUp = logical.scaled(2 * kWidth, 2 * kHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  const double scaledShare = UniformInkBlocks(scaledUp);

  EXPECT_EQ(scaledShare, 1.0);  // the measure tells a scaled-up picture
  EXPECT_LT(labelShare, 0.75);
  EXPECT_LE(keyShare, labelShare + 0.1) << "label " << labelShare;
  label.DestroyWindow();
}

}  // namespace
