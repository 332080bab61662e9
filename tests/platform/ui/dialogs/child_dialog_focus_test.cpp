// A child dialog (a page) given the keyboard focus passes it on as the dialog
// manager does: to its control that had the focus when the page was last left,
// else to its first control that is shown, enabled and a tab stop, else to its
// first control; the control that gets it shows its focus mark.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <memory>
#include <ostream>
#include <vector>

#include "platform/ui/dialogs/dialog.h"
#include "tests/platform/ui/ui_test_support.h"
#include "tests/support/case_name.h"

namespace {

constexpr int kOutside = 1001;
constexpr int kFirst = 2001;

// A push button that is no tab stop, as the key buttons of a key page are.
ui::DialogItem PlainButton(int id, int y) {
  ui::DialogItem item = ui::PushButton(id, QStringLiteral("Key"), 7, y, 50, 14);
  item.style &= ~static_cast<DWORD>(WS_TABSTOP);
  return item;
}

ui::DialogTemplate PageTemplate(std::vector<ui::DialogItem> items) {
  ui::DialogTemplate t;
  t.id = 903;
  t.cx = 180;
  t.cy = 120;
  t.style = WS_CHILD;
  t.items = std::move(items);
  return t;
}

// A page that sets no focus of its own when it is made (its OnInitDialog
// says so), as a page that its owner shows later does.
class QuietPage : public CDialog {
 public:
  using CDialog::CDialog;
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    return FALSE;
  }
};

// A host with one field of its own and a page below it. The page comes only
// once the host's field has the focus, and takes none when made, so none of
// its controls has had it (and none is remembered) until a test gives it.
class ChildDialogFocus : public ::testing::Test {
 protected:
  void Make(std::vector<ui::DialogItem> pageItems) {
    ASSERT_TRUE(host.Create());
    QWidget* window = host.GetWidget();
    m_watch = QObject::connect(qApp, &QApplication::focusChanged, [this, window](QWidget*, QWidget* now) {
      if (now && now != Outside() && window->isAncestorOf(now)) m_pageFocused = true;
    });
    window->show();
    window->activateWindow();
    ASSERT_TRUE(uitest::WaitUntil([window] { return QApplication::activeWindow() == window; }));
    ASSERT_NO_FATAL_FAILURE(FocusOutside());
    page = std::make_unique<QuietPage>(PageTemplate(std::move(pageItems)));
    ASSERT_TRUE(page->Create(&host));
    page->MoveWindow(0, 40, 250, 160);
    page->ShowWindow(SW_SHOW);
    QApplication::processEvents();
  }
  void TearDown() override {
    QObject::disconnect(m_watch);
    if (page) page->DestroyWindow();
    host.DestroyWindow();
  }
  // Whether a control of the page has had the focus since Make began.
  bool PageHadTheFocus() const { return m_pageFocused; }
  void FocusOutside() {
    host.GetDlgItem(kOutside)->SetFocus();
    ASSERT_TRUE(uitest::WaitUntil([this] { return Outside()->hasFocus(); }));
  }
  QWidget* Outside() { return host.GetDlgItem(kOutside)->GetWidget(); }
  QWidget* Control(int id) { return page->GetDlgItem(id)->GetWidget(); }
  // The page's control that has the focus; its id, 0 when the focus is elsewhere.
  int FocusedControl() {
    CWnd* focus = CWnd::GetFocus();
    return focus && focus->GetParent() == page.get() ? focus->GetDlgCtrlID() : 0;
  }
  int GiveThePageTheFocus() {
    page->SetFocus();
    QApplication::processEvents();
    return FocusedControl();
  }

  uitest::RecordingDialog host{uitest::HostTemplate({ui::EditText(kOutside, 7, 7, 80, 12)}, 200, 140)};
  std::unique_ptr<CDialog> page;

 private:
  QMetaObject::Connection m_watch;
  bool m_pageFocused = false;
};

// Which control of a page takes the focus the first time the page gets it.
struct FirstFocusCase {
  const char* name;
  std::vector<ui::DialogItem> items;
  int expected;
};

void PrintTo(const FirstFocusCase& c, std::ostream* os) { *os << c.name << " (control " << c.expected << ")"; }

class FirstFocus : public ChildDialogFocus, public ::testing::WithParamInterface<FirstFocusCase> {};

TEST_P(FirstFocus, GoesToTheFirstShownEnabledTabStopElseTheFirstControl) {
  ASSERT_NO_FATAL_FAILURE(Make(GetParam().items));
  // Nothing to go back to: the rule alone decides.
  ASSERT_FALSE(PageHadTheFocus());
  EXPECT_EQ(GiveThePageTheFocus(), GetParam().expected);
}

ui::DialogItem Hidden(ui::DialogItem item) {
  item.hidden = true;
  return item;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, FirstFocus,
    ::testing::Values(FirstFocusCase{"a static and a field",
                                     {ui::LeftText(kFirst, QStringLiteral("Name"), 7, 7, 40, 8),
                                      ui::EditText(kFirst + 1, 50, 7, 60, 12)},
                                     kFirst + 1},
                      FirstFocusCase{"hidden and disabled tab stops are passed over",
                                     {ui::LeftText(kFirst, QStringLiteral("Name"), 7, 7, 40, 8),
                                      Hidden(ui::EditText(kFirst + 1, 50, 7, 60, 12)),
                                      ui::EditText(kFirst + 2, 50, 25, 60, 12, WS_DISABLED),
                                      ui::PushButton(kFirst + 3, QStringLiteral("Go"), 50, 45, 50, 14),
                                      ui::EditText(kFirst + 4, 50, 65, 60, 12)},
                                     kFirst + 3},
                      FirstFocusCase{"no tab stop: the first control",
                                     {ui::LeftText(kFirst, QStringLiteral("X:0"), 7, 7, 40, 8),
                                      PlainButton(kFirst + 1, 20), PlainButton(kFirst + 2, 40)},
                                     kFirst}),
    [](const ::testing::TestParamInfo<FirstFocusCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(ChildDialogFocus, TheControlLastFocusedTakesItBackAfterTheFocusWasElsewhere) {
  ASSERT_NO_FATAL_FAILURE(Make({ui::EditText(kFirst, 7, 7, 60, 12), ui::EditText(kFirst + 1, 7, 25, 60, 12),
                                ui::PushButton(kFirst + 2, QStringLiteral("Go"), 7, 45, 50, 14)}));
  ASSERT_EQ(GiveThePageTheFocus(), kFirst);
  page->GetDlgItem(kFirst + 2)->SetFocus();
  ASSERT_NO_FATAL_FAILURE(FocusOutside());
  EXPECT_EQ(GiveThePageTheFocus(), kFirst + 2);
}

TEST_F(ChildDialogFocus, TheControlLastFocusedTakesItBackAfterThePageWasHidden) {
  ASSERT_NO_FATAL_FAILURE(Make({ui::EditText(kFirst, 7, 7, 60, 12), ui::EditText(kFirst + 1, 7, 25, 60, 12)}));
  page->GetDlgItem(kFirst + 1)->SetFocus();
  ASSERT_EQ(FocusedControl(), kFirst + 1);
  // Hiding the page takes the focus out of it.
  page->ShowWindow(SW_HIDE);
  QApplication::processEvents();
  EXPECT_EQ(FocusedControl(), 0);
  ASSERT_NO_FATAL_FAILURE(FocusOutside());
  page->ShowWindow(SW_SHOW);
  EXPECT_EQ(GiveThePageTheFocus(), kFirst + 1);
}

// What became of the remembered control while the focus was elsewhere.
struct SinceCase {
  const char* name;
  void (*change)(CWnd* control);
};

void PrintTo(const SinceCase& c, std::ostream* os) { *os << c.name; }

class ARememberedControl : public ChildDialogFocus, public ::testing::WithParamInterface<SinceCase> {};

TEST_P(ARememberedControl, GivesWayToTheFirstTabStop) {
  ASSERT_NO_FATAL_FAILURE(Make({ui::EditText(kFirst, 7, 7, 60, 12), ui::EditText(kFirst + 1, 7, 25, 60, 12)}));
  page->GetDlgItem(kFirst + 1)->SetFocus();
  ASSERT_EQ(FocusedControl(), kFirst + 1);
  ASSERT_NO_FATAL_FAILURE(FocusOutside());
  GetParam().change(page->GetDlgItem(kFirst + 1));
  EXPECT_EQ(GiveThePageTheFocus(), kFirst);
}

INSTANTIATE_TEST_SUITE_P(
    Since, ARememberedControl,
    ::testing::Values(SinceCase{"disabled since", [](CWnd* control) { control->EnableWindow(FALSE); }},
                      SinceCase{"hidden since", [](CWnd* control) { control->ShowWindow(SW_HIDE); }}),
    [](const ::testing::TestParamInfo<SinceCase>& info) { return testsupport::CaseName(info.index, info.param.name); });

TEST_F(ChildDialogFocus, AFieldThatTakesTheFocusHasItsTextSelected) {
  ASSERT_NO_FATAL_FAILURE(Make({ui::EditText(kFirst, 7, 7, 60, 12)}));
  page->GetDlgItem(kFirst)->SetWindowText(QStringLiteral("1234"));
  ASSERT_EQ(GiveThePageTheFocus(), kFirst);
  auto* field = qobject_cast<QLineEdit*>(Control(kFirst));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->selectedText(), QStringLiteral("1234"));
}

TEST_F(ChildDialogFocus, TheControlThatTakesTheFocusShowsItsMark) {
  ASSERT_NO_FATAL_FAILURE(Make({ui::LeftText(kFirst, QStringLiteral("Name"), 7, 7, 40, 8),
                                ui::PushButton(kFirst + 1, QStringLiteral("Go"), 7, 25, 50, 14)}));
  const QImage unfocused = Control(kFirst + 1)->grab().toImage();
  ASSERT_EQ(GiveThePageTheFocus(), kFirst + 1);
  EXPECT_NE(Control(kFirst + 1)->grab().toImage(), unfocused);
  ASSERT_NO_FATAL_FAILURE(FocusOutside());
  EXPECT_EQ(Control(kFirst + 1)->grab().toImage(), unfocused);
}

}  // namespace
