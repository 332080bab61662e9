/*
 * Runs template-built dialogs modally and checks the code DoModal returns, when DoDataExchange
 * runs, where focus starts, who owns a nested dialog, and how dialog units become pixels.
 * ChoiceDialog calls onInit at the end of OnInitDialog. Tests use it with Later to queue a click
 * or a close that runs only inside the modal loop, after initialisation. Its exchanges vector
 * records the direction of each exchange, so the load-then-save order can be checked.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialogs/dialog.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

constexpr int kList = 1015;
constexpr int kCustomButton = 1018;

ui::DialogTemplate SelectTemplate() {
  return uitest::HostTemplate({
      ui::LeftText(0xFFFF, QStringLiteral("Key:"), 22, 35, 16, 8),
      ui::DropDownList(kList, 44, 34, 122, 30),
      ui::PushButton(IDOK, QStringLiteral("OK"), 43, 59, 50, 14),
      ui::PushButton(IDCANCEL, QStringLiteral("Cancel"), 94, 59, 50, 14),
      ui::PushButton(kCustomButton, QStringLiteral("Other"), 10, 80, 50, 14),
  });
}

// A modal dialog with a bound list whose choice is copied out on OK.
class ChoiceDialog : public CDialog {
 public:
  // 77 is a code that no standard button gives, so a result of 77 can only have come through this
  // EndDialog call.
  ChoiceDialog() : CDialog(SelectTemplate()) {
    MapCommand(kCustomButton, BN_CLICKED, [this] { EndDialog(77); });
  }
  CComboBox m_list;
  // -5 is no list index, so it shows whether a save exchange ever ran.
  int m_choice = -5;
  std::vector<BOOL> exchanges;
  std::function<void(ChoiceDialog&)> onInit;

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    m_list.AddString(QStringLiteral("None"));
    m_list.AddString(QStringLiteral("A"));
    m_list.SetCurSel(1);
    if (onInit) onInit(*this);
    return TRUE;
  }

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    exchanges.push_back(dx->m_bSaveAndValidate);
    DDX_Control(dx, kList, m_list);
    if (dx->m_bSaveAndValidate) m_choice = m_list.GetCurSel();
  }
};

// The action is queued with zero delay in the test scope, so it runs once DoModal's event loop
// handles events, after OnInitDialog has returned.
void Later(std::function<void()> action) { QTimer::singleShot(0, uitest::TestScope(), std::move(action)); }

QPushButton* ButtonOf(CWnd& dialog, int id) { return static_cast<QPushButton*>(dialog.GetDlgItem(id)->GetWidget()); }

TEST(DoModal, ReturnsTheEndDialogCode) {
  ChoiceDialog dialog;
  dialog.onInit = [](ChoiceDialog& d) { Later([&d] { ButtonOf(d, kCustomButton)->click(); }); };
  EXPECT_EQ(dialog.DoModal(), 77);
  EXPECT_EQ(dialog.m_hWnd, nullptr);         // the window is gone after the run
  EXPECT_EQ(dialog.m_list.m_hWnd, nullptr);  // and so are its controls
}

TEST(DoModal, OkExchangesDataThenEnds) {
  ChoiceDialog dialog;
  dialog.onInit = [](ChoiceDialog& d) { Later([&d] { ButtonOf(d, IDOK)->click(); }); };
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_choice, 1);
  // First comes the load at initialisation, then the save that OK triggers before the run ends.
  // That save copied index 1 ("A"), the item chosen in OnInitDialog.
  EXPECT_EQ(dialog.exchanges, (std::vector<BOOL>{FALSE, TRUE}));
}

TEST(DoModal, CancelAndCloseBoxGiveIdCancelWithoutExchange) {
  ChoiceDialog dialog;
  dialog.onInit = [](ChoiceDialog& d) { Later([&d] { d.GetWidget()->close(); }); };
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.exchanges, std::vector<BOOL>{FALSE});

  ChoiceDialog again;
  again.onInit = [](ChoiceDialog& d) { Later([&d] { ButtonOf(d, IDCANCEL)->click(); }); };
  EXPECT_EQ(again.DoModal(), IDCANCEL);
  EXPECT_EQ(again.m_choice, -5);
}

TEST(DoModal, EndDialogDuringInitialisationNeverWaits) {
  ChoiceDialog dialog;
  // EndDialog is called before the loop starts; getting 42 back shows DoModal returns without
  // waiting for any event.
  dialog.onInit = [](ChoiceDialog& d) { d.EndDialog(42); };
  EXPECT_EQ(dialog.DoModal(), 42);
}

TEST(DoModal, FocusStartsOnTheFirstTabStopAndOwnerIsTheRunningDialog) {
  ChoiceDialog outer;
  CWnd* innerOwner = nullptr;
  CWnd* firstFocus = nullptr;
  outer.onInit = [&](ChoiceDialog& o) {
    Later([&] {
      firstFocus = CWnd::FromWidget(o.GetWidget()->focusWidget());
      ChoiceDialog inner;  // made without a parent window
      inner.onInit = [&](ChoiceDialog& i) {
        innerOwner = i.GetParent();
        i.EndDialog(IDCANCEL);
      };
      inner.DoModal();
      o.EndDialog(IDOK);
    });
  };
  EXPECT_EQ(outer.DoModal(), IDOK);
  // The inner dialog was given no parent, yet its owner is the outer dialog that was running when
  // it started.
  EXPECT_EQ(innerOwner, &outer);
  EXPECT_EQ(firstFocus, &outer.m_list);  // the static is no tab stop
}

TEST(Dialog, SizeAndControlsInDialogUnits) {
  uitest::RecordingDialog dialog(SelectTemplate());
  ASSERT_TRUE(dialog.Create());
  CRect client;
  dialog.GetClientRect(&client);
  // The width is 200 * 6 / 4 = 300; the height is 100 * 13 / 8 = 162.5, rounded to 163.
  EXPECT_EQ(client, CRect(0, 0, 300, 163));  // 200 x 100 units
  const QWidget* ok = dialog.GetDlgItem(IDOK)->GetWidget();
  // x is 43 * 6 / 4 = 64.5, rounded to 65; y is 59 * 13 / 8 = 95.875, rounded to 96; the width is
  // 50 * 6 / 4 = 75; the height is 14 * 13 / 8 = 22.75, rounded to 23.
  EXPECT_EQ(ok->geometry(), QRect(65, 96, 75, 23));  // (43, 59) 50 x 14 units
  EXPECT_EQ(dialog.GetDlgItem(IDOK)->GetWindowText(), QStringLiteral("OK"));
}

TEST(Dialog, ChildDialogIsAPageInsideItsParent) {
  uitest::RecordingDialog host(SelectTemplate());
  ASSERT_TRUE(host.Create());
  ui::DialogTemplate pageTemplate = uitest::HostTemplate({}, 100, 50);
  pageTemplate.style = WS_CHILD | WS_VISIBLE;
  uitest::RecordingDialog page(pageTemplate);
  ASSERT_TRUE(page.Create(&host));
  EXPECT_FALSE(page.GetWidget()->isWindow());
  EXPECT_EQ(page.GetParent(), &host);
  EXPECT_TRUE(page.GetStyle() & WS_VISIBLE);
}

}  // namespace

namespace {

// Create with an id succeeds only when that id matches the template's own id, 313; the refused 314
// leaves no window behind.
TEST(Dialog, CreateByTemplateIdTakesOnlyItsOwnId) {
  uitest::RecordingDialog host(SelectTemplate());
  ASSERT_TRUE(host.Create());
  ui::DialogTemplate pageTemplate = uitest::HostTemplate({}, 100, 50);
  pageTemplate.id = 313;
  pageTemplate.style = WS_CHILD;
  uitest::RecordingDialog page(pageTemplate);
  EXPECT_FALSE(page.Create(314, &host));
  EXPECT_EQ(page.m_hWnd, nullptr);
  ASSERT_TRUE(page.Create(313, &host));
  EXPECT_EQ(page.GetParent(), &host);
  EXPECT_FALSE(page.Create(313, &host));  // one window per dialog object
}

}  // namespace
