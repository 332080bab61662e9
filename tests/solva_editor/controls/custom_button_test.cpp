/*
 * Tests the keyboard-key button: its start values, how SetText joins two lines into the caption,
 * and the painted face, border and marked-state blue bands. It also checks caption placement and
 * colour, the hover report sent once per visit to a notify window, the click command sent to the
 * parent, and the accessible name built from caption, position text or slot number. Pixel checks
 * read a grabbed widget image converted to ARGB32, so colours compare as exact QRgb values. Each
 * fixture test builds a fresh 60 x 60 child on a 200 x 200 page window.
 */
#include "solva_editor/controls/custom_button.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>

#include "solva_editor/controls/key_info_message.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

// Opaque face and border colours the painter is expected to use exactly; pixels are compared to
// them with equality, so any change of shade fails the tests.
constexpr QRgb kFace = 0xFFE1E1E1;
constexpr QRgb kBorder = 0xFFADADAD;
// Side of the square button in logical pixels; the grabbed image has this size, so kSize / 2 = 30
// is its centre on both axes.
constexpr int kSize = 60;

// How much bluer than the grey face a pixel is (the band colour is 0x42C2F5).
int Blueness(QRgb p) { return qBlue(p) - qRed(p); }

// The bounding box of the caption's pixels: those darker than the face, away
// from the border.
QRect InkBox(const QImage& image) {
  // Starts empty and grows by one-pixel boxes, so an image with no dark pixel yields an empty
  // rectangle, which the callers assert against.
  QRect box;
  // The face's grey is 225, so the ink threshold is 185; the border's grey of 173 would count as
  // ink without this three-pixel margin.
  for (int y = 3; y < image.height() - 3; ++y)
    for (int x = 3; x < image.width() - 3; ++x)
      if (qGray(image.pixel(x, y)) < qGray(kFace) - 40) box |= QRect(x, y, 1, 1);
  return box;
}

class CustomButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(page.Create(QString(), WS_VISIBLE, CRect(0, 0, 200, 200), nullptr));
    ASSERT_TRUE(button.Create(QString(), WS_CHILD | WS_VISIBLE | BS_MULTILINE, CRect(0, 0, kSize, kSize), &page, 2401));
  }
  // Converting to ARGB32 makes pixel() return full 32-bit values comparable to kFace and kBorder,
  // whatever format grab produced.
  QImage Paint() { return button.GetWidget()->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

  CWnd page;
  CCustomButton button;
};

// Fixes the constructor's defaults: placeholder line texts, zero state, index and tracking, no
// notify window and opaque black text.
TEST_F(CustomButtonTest, StartValues) {
  EXPECT_EQ(button.m_strLine1, QStringLiteral("Line 1"));
  EXPECT_EQ(button.m_strLine2, QStringLiteral("Line 2"));
  EXPECT_EQ(button.m_nState, 0);
  EXPECT_EQ(button.m_nIndex, 0);
  EXPECT_TRUE(button.m_strCaption.isEmpty());
  EXPECT_EQ(button.m_bTracking, 0);
  EXPECT_EQ(button.m_hNotifyWnd, nullptr);
  EXPECT_EQ(button.m_crText, 0xFF000000u);
}

// SetText joins the two lines with a newline and sets the window text to the same caption; an
// empty second line adds no newline and clears m_strLine2.
TEST_F(CustomButtonTest, SetTextBuildsTheCaption) {
  button.SetText(QStringLiteral("Media"), QStringLiteral("Rewind"));
  EXPECT_EQ(button.m_strCaption, QStringLiteral("Media\nRewind"));
  EXPECT_EQ(button.GetWindowText(), button.m_strCaption);
  button.SetText(QStringLiteral("A"), QString());
  EXPECT_EQ(button.m_strCaption, QStringLiteral("A"));
  EXPECT_EQ(button.m_strLine1, QStringLiteral("A"));
  EXPECT_TRUE(button.m_strLine2.isEmpty());
}

TEST_F(CustomButtonTest, WithoutTextOnlyFaceAndBorder) {
  const QImage image = Paint();
  ASSERT_EQ(image.size(), QSize(kSize, kSize));
  // ASSERT stops at the first wrong pixel, so a failure prints one coordinate instead of
  // thousands.
  for (int y = 1; y < kSize - 1; ++y)
    for (int x = 1; x < kSize - 1; ++x) ASSERT_EQ(image.pixel(x, y), kFace) << x << "," << y;
  // The one-pixel outer ring must be border colour on all four sides, corners included.
  for (int i = 0; i < kSize; ++i) {
    EXPECT_EQ(image.pixel(0, i), kBorder);
    EXPECT_EQ(image.pixel(kSize - 1, i), kBorder);
    EXPECT_EQ(image.pixel(i, 0), kBorder);
    EXPECT_EQ(image.pixel(i, kSize - 1), kBorder);
  }
}

// Only state 1 paints the bands; states 0, 2 and -1, checked at the end, leave the face plain next
// to the border.
TEST_F(CustomButtonTest, MarkedButtonHasBandsFadingInward) {
  button.m_nState = 1;
  const QImage image = Paint();
  const int mid = kSize / 2;
  // Along each edge: blue next to the border, fading over ten pixels, then face.
  const std::pair<QPoint, QPoint> edges[] = {
      {QPoint(1, mid), QPoint(1, 0)},           // left, inward to the right
      {QPoint(kSize - 2, mid), QPoint(-1, 0)},  // right
      {QPoint(mid, 1), QPoint(0, 1)},           // top
      {QPoint(mid, kSize - 2), QPoint(0, -1)},  // bottom
  };
  // Each edge is walked inward from the pixel just inside the border, with step giving the
  // direction.
  for (const auto& [start, step] : edges) {
    // 1000 is above any possible Blueness, which cannot exceed 255, so the first pixel always
    // passes the fading check.
    int previous = 1000;
    // Nine pixels in, each must be bluer than the grey face yet strictly less blue than the one
    // before, so the band fades without plateaus.
    for (int d = 0; d < 9; ++d) {
      const int b = Blueness(image.pixel(start + d * step));
      EXPECT_GT(b, 0) << "at " << d << " from " << start.x() << "," << start.y();
      EXPECT_LT(b, previous) << "at " << d << " from " << start.x() << "," << start.y();
      previous = b;
    }
    EXPECT_GT(Blueness(image.pixel(start)), 0x80);  // close to the band colour itself
    // From ten pixels in, the band is gone: the exact face colour up to twenty pixels in.
    for (int d = 10; d < 20; ++d) EXPECT_EQ(image.pixel(start + d * step), kFace);
  }
  EXPECT_EQ(image.pixel(mid, mid), kFace);
  EXPECT_EQ(image.pixel(0, mid), kBorder);

  // No band appears for any state but 1, including an out-of-range negative one.
  for (int state : {0, 2, -1}) {
    button.m_nState = state;
    const QImage plain = Paint();
    EXPECT_EQ(plain.pixel(1, mid), kFace) << "state " << state;
    EXPECT_EQ(plain.pixel(mid, kSize - 2), kFace) << "state " << state;
  }
}

TEST_F(CustomButtonTest, OneLineCaptionIsCentred) {
  button.SetText(QStringLiteral("W"), QString());
  const QRect ink = InkBox(Paint());
  ASSERT_FALSE(ink.isEmpty());
  // For a one-line caption, the centre of the ink may lie 2 pixels off horizontally and 3 off
  // vertically from 30.
  EXPECT_NEAR(ink.center().x(), kSize / 2, 2);
  EXPECT_NEAR(ink.center().y(), kSize / 2, 3);
}

TEST_F(CustomButtonTest, TwoLinesAreLeftAlignedAndTheBlockCentred) {
  button.SetText(QStringLiteral("I"), QString());
  const QRect oneLine = InkBox(Paint());
  button.SetText(QStringLiteral("I"), QStringLiteral("IIIIIII"));
  const QImage image = Paint();
  const QRect block = InkBox(image);
  ASSERT_FALSE(block.isEmpty());
  // A second line must make the ink block more than one and a half times one line's height: if one
  // line is 10 pixels high, the block must be over 15.
  EXPECT_GT(block.height(), oneLine.height() * 3 / 2);
  EXPECT_NEAR(block.center().x(), kSize / 2, 2);
  EXPECT_NEAR(block.center().y(), kSize / 2, 3);
  // The short first line starts where the long second line starts.
  QImage top = image.copy(0, 0, kSize, block.center().y());
  // The top half holds only the short first line; it starts within a pixel of the block's left
  // edge yet is under half its width, so the lines are left-aligned, not each centred.
  EXPECT_NEAR(InkBox(top).left(), block.left(), 1);
  EXPECT_LT(InkBox(top).width(), block.width() / 2);
}

TEST_F(CustomButtonTest, CaptionInTheOwnersColour) {
  // Read as QRgb, this is opaque blue 0xC8 with no red, so caption pixels turn bluer than red.
  button.m_crText = 0xFF0000C8;
  button.SetText(QStringLiteral("M"), QString());
  const QImage image = Paint();
  const QRect ink = InkBox(image);
  ASSERT_FALSE(ink.isEmpty());
  // Edge pixels are anti-aliased and may be faint, so three samples only need a positive sum of
  // blueness; the loop below then requires one pixel above 0x60.
  EXPECT_GT(Blueness(image.pixel(ink.center())) + Blueness(image.pixel(ink.topLeft())) +
                Blueness(image.pixel(ink.bottomRight())),
            0);
  bool anyBlue = false;
  for (int y = ink.top(); y <= ink.bottom(); ++y)
    for (int x = ink.left(); x <= ink.right(); ++x) anyBlue |= Blueness(image.pixel(x, y)) > 0x60;
  EXPECT_TRUE(anyBlue);
}

// A window that records each WM_KEYINFO wParam and lParam pair it gets and answers 0.
class KeyInfoReceiver : public CWnd {
 public:
  KeyInfoReceiver() {
    MapMessage(WM_KEYINFO, [this](WPARAM w, LPARAM l) {
      reports.emplace_back(w, l);
      return LRESULT{0};
    });
  }
  std::vector<std::pair<WPARAM, LPARAM>> reports;
};

// Synthetic enter, move and leave events are sent straight to the widget, so no real cursor is
// involved.
void Enter(QWidget* w, QPoint p) {
  QEnterEvent enter(p, p, w->mapToGlobal(p));
  QApplication::sendEvent(w, &enter);
}

void MoveTo(QWidget* w, QPoint p) {
  QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

void Leave(QWidget* w) {
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(w, &leave);
}

// Entering plus a first move starts tracking and sends one KEYINFO_HOVER with the button's index
// 383 as lParam; moves inside add nothing; Leave clears tracking, so the next visit reports again.
TEST_F(CustomButtonTest, OneHoverReportPerVisit) {
  KeyInfoReceiver view;
  ASSERT_TRUE(view.Create(QString(), 0, CRect(0, 0, 10, 10), nullptr));
  button.m_nIndex = 383;
  button.m_hNotifyWnd = view.m_hWnd;
  QWidget* w = button.GetWidget();

  Enter(w, QPoint(30, 30));
  MoveTo(w, QPoint(30, 30));
  EXPECT_NE(button.m_bTracking, 0);
  // The report is awaited rather than checked at once, as it may arrive later through the event
  // loop.
  ASSERT_TRUE(uitest::WaitUntil([&] { return !view.reports.empty(); }));
  EXPECT_EQ(view.reports[0], std::make_pair(KEYINFO_HOVER, LPARAM{383}));

  for (int x = 10; x < 50; x += 7) MoveTo(w, QPoint(x, 20));  // moving on within the button
  // The event loop runs a while, so a late duplicate report would show before the count is
  // checked.
  uitest::Spin(5);
  EXPECT_EQ(view.reports.size(), 1u);

  Leave(w);
  EXPECT_EQ(button.m_bTracking, 0);
  Enter(w, QPoint(5, 5));
  MoveTo(w, QPoint(5, 5));  // the next visit reports again
  ASSERT_TRUE(uitest::WaitUntil([&] { return view.reports.size() == 2; }));
  EXPECT_EQ(view.reports[1], std::make_pair(KEYINFO_HOVER, LPARAM{383}));
}

// With m_hNotifyWnd left null, tracking still starts, but no window gets a report, not even an
// unrelated receiver.
TEST_F(CustomButtonTest, NoNotifyWindowNoReport) {
  KeyInfoReceiver bystander;
  ASSERT_TRUE(bystander.Create(QString(), 0, CRect(0, 0, 10, 10), nullptr));
  QWidget* w = button.GetWidget();
  MoveTo(w, QPoint(30, 30));
  uitest::Spin(5);
  EXPECT_NE(button.m_bTracking, 0);  // tracking runs; the report goes nowhere
  EXPECT_TRUE(bystander.reports.empty());
  Leave(w);
  EXPECT_EQ(button.m_bTracking, 0);
}

// The notify handle outlives its window here; the move must neither crash nor stop tracking.
TEST_F(CustomButtonTest, NotifyWindowGoneIsHarmless) {
  auto view = std::make_unique<KeyInfoReceiver>();
  ASSERT_TRUE(view->Create(QString(), 0, CRect(0, 0, 10, 10), nullptr));
  button.m_hNotifyWnd = view->m_hWnd;
  view.reset();
  MoveTo(button.GetWidget(), QPoint(30, 30));
  uitest::Spin(5);
  EXPECT_NE(button.m_bTracking, 0);
}

// A click must reach the owner's OnCommand with control id 2784 in the low word of wParam and
// BN_CLICKED in the high word.
TEST_F(CustomButtonTest, ClickReachesTheParent) {
  class Page : public CWnd {
   public:
    BOOL OnCommand(WPARAM w, LPARAM) override {
      commands.push_back(w);
      return TRUE;
    }
    std::vector<WPARAM> commands;
  } owner;
  ASSERT_TRUE(owner.Create(QString(), 0, CRect(0, 0, 100, 100), nullptr));
  CCustomButton key;
  ASSERT_TRUE(key.Create(QString(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 60), &owner, 2784));
  static_cast<QAbstractButton*>(key.GetWidget())->click();
  EXPECT_EQ(owner.commands, std::vector<WPARAM>{MAKEWPARAM(2784, BN_CLICKED)});
}

}  // namespace

namespace {

// The name a screen reader gets for the button.
QString AccessibleName(const CCustomButton& button) {
  QAccessibleInterface* access = QAccessible::queryAccessibleInterface(button.GetWidget());
  return access ? access->text(QAccessible::Name) : QStringLiteral("<none>");
}

// The caption lines are joined by a space; the position text follows after a comma, or stands
// alone for a blank key.
TEST(CustomButtonAccessibility, TheCaptionLinesAndThePositionAreTheAccessibleName) {
  CWnd page;
  ASSERT_TRUE(page.Create(QString(), WS_VISIBLE, CRect(0, 0, 100, 100), nullptr));
  CCustomButton button;
  ASSERT_TRUE(button.Create(QString(), WS_CHILD | WS_VISIBLE | BS_MULTILINE, CRect(0, 0, 60, 60), &page, 2401));
  auto name = [&] { return AccessibleName(button); };
  // The lines are read one after the other, as a sighted user reads them.
  button.SetText(QStringLiteral("Media"), QStringLiteral("Rewind"));
  EXPECT_EQ(name(), QStringLiteral("Media Rewind"));
  button.SetText(QStringLiteral("Keypad &&"), QString());  // drawn as it stands, so named as it stands
  EXPECT_EQ(name(), QStringLiteral("Keypad &&"));
  button.SetText(QString(), QString());
  EXPECT_EQ(name(), QString());

  // A key's position follows its caption; a blank key is named by its position.
  button.SetPositionText(QStringLiteral("Y: 2 / X: 7 / Key: 39"));
  EXPECT_EQ(name(), QStringLiteral("Y: 2 / X: 7 / Key: 39"));
  button.SetText(QStringLiteral("Shift L"), QStringLiteral("A"));
  EXPECT_EQ(name(), QStringLiteral("Shift L A, Y: 2 / X: 7 / Key: 39"));
  button.SetText(QString(), QString());
  EXPECT_EQ(name(), QStringLiteral("Y: 2 / X: 7 / Key: 39"));
  EXPECT_EQ(button.m_strCaption, QString());  // the drawn caption stays without it
}

// Once a slot number is set, the name is "Slot n: " followed by the caption lines joined by a
// space, or by "empty" when there is no caption.
TEST(CustomButtonAccessibility, AMacroSlotIsNamedByItsNumberThenItsCaption) {
  CWnd dialog;
  ASSERT_TRUE(dialog.Create(QString(), WS_VISIBLE, CRect(0, 0, 400, 100), nullptr));
  CCustomButton slot;
  ASSERT_TRUE(
      slot.Create(QString(), WS_CHILD | WS_VISIBLE | BS_NOTIFY | BS_MULTILINE, CRect(70, 3, 420, 22), &dialog, 2003));
  auto name = [&] { return AccessibleName(slot); };
  slot.SetSlotNumber(3);
  EXPECT_EQ(name(), QStringLiteral("Slot 3: empty"));
  slot.SetText(QStringLiteral("1000 ms"), QString());
  EXPECT_EQ(name(), QStringLiteral("Slot 3: 1000 ms"));
  slot.SetText(QStringLiteral("L-Ctr  Down"), QString());  // the blanks as drawn
  EXPECT_EQ(name(), QStringLiteral("Slot 3: L-Ctr  Down"));
  slot.SetText(QStringLiteral("Media"), QStringLiteral("Mute"));
  EXPECT_EQ(name(), QStringLiteral("Slot 3: Media Mute"));
  slot.SetText(QString(), QString());
  EXPECT_EQ(name(), QStringLiteral("Slot 3: empty"));
  EXPECT_EQ(slot.m_strCaption, QString());  // the drawn caption stays without it
}

}  // namespace
