#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <optional>

#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/dialogs/dialog_position_internal.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

// Window centres may differ by the pixel that an odd size leaves over.
void ExpectCentredOver(const QRect& window, const QRect& over) {
  EXPECT_LE(std::abs(window.center().x() - over.center().x()), 1) << "window " << window.x() << "," << window.y();
  EXPECT_LE(std::abs(window.center().y() - over.center().y()), 1) << "window " << window.x() << "," << window.y();
}

QRect ScreenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// A top-level window of the application, shown at a place away from the
// screen's centre and made the active window.
class ShownWindow {
 public:
  explicit ShownWindow(QRect place) : m_dialog(uitest::HostTemplate({}, 120, 60)) {
    EXPECT_TRUE(m_dialog.Create());
    m_dialog.GetWidget()->setGeometry(place);
    m_dialog.GetWidget()->show();
    m_dialog.GetWidget()->activateWindow();
    EXPECT_TRUE(uitest::WaitUntil([this] { return m_dialog.GetWidget()->isActiveWindow(); }));
  }
  CDialog& Dialog() { return m_dialog; }
  QRect Frame() const { return m_dialog.GetWidget()->frameGeometry(); }

 private:
  uitest::RecordingDialog m_dialog;
};

// Shows a message box through the application's own prompt and returns where
// it stood when it was shown; the test closes it at once. Whatever else is up
// in its place is closed too (no ASSERT here: it would leave the window open).
QRect BoxPlace(HWND owner) {
  QRect place;
  QTimer::singleShot(0, uitest::TestScope(), [&place] {
    auto* box = uitest::ModalOrClose<QMessageBox>("message box");
    if (!box) return;
    place = box->frameGeometry();
    box->buttons().front()->click();
  });
  EXPECT_EQ(MessageBox(owner, QStringLiteral("No chip here."), QStringLiteral("Message"), MB_OK), IDOK);
  return place;
}

// A dialog that records where it stands when OnInitDialog runs (the box it may
// show there goes over it) and ends at once.
class PlacedDialog : public CDialog {
 public:
  explicit PlacedDialog(CWnd* parent = nullptr) : CDialog(uitest::HostTemplate({}, 150, 80), parent) {}
  QRect placeAtInit;
  std::optional<QRect> boxAtInit;
  bool askInInit = false;
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    placeAtInit = GetWidget()->frameGeometry();
    if (askInInit) boxAtInit = BoxPlace(GetSafeHwnd());
    EndDialog(IDOK);
    return TRUE;
  }
};

const QRect kAwayFromCentre(40, 50, 300, 200);

TEST(CentredPosition, CentresAndKeepsInsideTheArea) {
  struct Case {
    QSize size;
    QRect over;
    QPoint expected;
  };
  const QRect area(0, 0, 800, 600);
  const Case cases[] = {
      {{100, 50}, {200, 100, 300, 200}, {300, 175}},
      {{101, 51}, {200, 100, 300, 200}, {299, 174}},  // the odd pixel goes right and down
      {{100, 50}, {-200, -100, 100, 60}, {0, 0}},     // an owner off the screen's top-left
      {{100, 50}, {750, 580, 100, 60}, {700, 550}},   // and off its bottom-right
      {{900, 50}, {0, 0, 800, 600}, {0, 275}},        // wider than the screen: its left edge
  };
  for (const Case& c : cases)
    EXPECT_EQ(ui::CentredPosition(c.size, c.over, area), c.expected) << c.over.x() << "," << c.over.y();
}

TEST(MessageBoxPlace, CentredOverItsOwnerWindow) {
  ShownWindow owner(kAwayFromCentre);
  ShownWindow other(QRect(420, 300, 300, 200));  // the active one
  ExpectCentredOver(BoxPlace(owner.Dialog().GetSafeHwnd()), owner.Frame());
}

TEST(MessageBoxPlace, WithoutOwnerCentredOverTheActiveWindow) {
  ShownWindow active(kAwayFromCentre);
  ExpectCentredOver(BoxPlace(nullptr), active.Frame());
}

TEST(MessageBoxPlace, WithoutOwnerOrActiveWindowCentredOnTheScreen) {
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  ExpectCentredOver(BoxPlace(nullptr), ScreenArea());
}

TEST(ModalDialogPlace, WithAParentCentredOverIt) {
  ShownWindow parent(kAwayFromCentre);
  ShownWindow other(QRect(420, 300, 300, 200));
  PlacedDialog dialog(&parent.Dialog());
  ASSERT_EQ(dialog.DoModal(), IDOK);
  ExpectCentredOver(dialog.placeAtInit, parent.Frame());
}

TEST(ModalDialogPlace, WithoutParentCentredOverTheActiveWindowOrTheScreen) {
  {
    PlacedDialog dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ExpectCentredOver(dialog.placeAtInit, ScreenArea());
  }
  ShownWindow active(kAwayFromCentre);
  PlacedDialog dialog;
  ASSERT_EQ(dialog.DoModal(), IDOK);
  ExpectCentredOver(dialog.placeAtInit, active.Frame());
}

TEST(ModalDialogPlace, ABoxOfOnInitDialogStandsOverTheDialogNotShownYet) {
  ShownWindow active(kAwayFromCentre);
  PlacedDialog dialog;
  dialog.askInInit = true;
  ASSERT_EQ(dialog.DoModal(), IDOK);
  ASSERT_TRUE(dialog.boxAtInit.has_value());
  ExpectCentredOver(*dialog.boxAtInit, dialog.placeAtInit);
  ExpectCentredOver(dialog.placeAtInit, active.Frame());
}

}  // namespace
