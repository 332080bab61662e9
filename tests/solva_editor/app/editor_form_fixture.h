// The editor's form in a window of its own (form 101 made as a dialog), with
// its start-up done as the view does it; file dialogs and message boxes
// answered by a script.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <vector>

#include "platform/ui/controls/tab_ctrl.h"
#include "solva_editor/app/command_ids.h"
#include "solva_editor/app/editor_form.h"
#include "solva_editor/controls/key_info_message.h"
#include "tests/platform/ui/ui_test_support.h"

namespace edtest {

// The form hosted in a dialog window of its own. The constructor routes a tab selection change to
// m_tabViews.OnSelChange, a click on the PIN Default button to OnBnClickedPinDefault, and records
// every WM_KEYINFO message in keyInfo, answering 0.
class FormHost : public CDialog, public EditorForm {
 public:
  FormHost() : CDialog(HostTemplate()) {
    MapNotify(TCN_SELCHANGE, IDC_TAB_VIEWS, [this](NMHDR*, LRESULT* result) {
      m_tabViews.OnSelChange();
      *result = 0;
    });
    MapCommand(IDC_PIN_DEFAULT, BN_CLICKED, [this] { OnBnClickedPinDefault(); });
    MapMessage(WM_KEYINFO, [this](WPARAM w, LPARAM l) {
      keyInfo.emplace_back(w, l);
      return LRESULT{0};
    });
  }
  // The view's form template, turned into a popup with a caption so that it can stand as a
  // top-level window.
  static ui::DialogTemplate HostTemplate() {
    ui::DialogTemplate t = ViewFormTemplate();
    t.style = WS_POPUP | WS_CAPTION;
    t.caption = QStringLiteral("Form");
    return t;
  }
  // The wParam and lParam of each WM_KEYINFO, in the order they arrived.
  std::vector<std::pair<WPARAM, LPARAM>> keyInfo;

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    CDialog::DoDataExchange(dx);
    // The form's controls are bound after the dialog's own exchange.
    BindControls(dx);
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // The form's start-up runs once the dialog and its controls exist, with the dialog's handle as
    // the form's window.
    InitializeForm(GetSafeHwnd());
    return TRUE;
  }
  // Enter and Escape must not close the host while a test drives it.
  void OnOK() override {}
  void OnCancel() override {}
};

// Members are destroyed in reverse order, so the form goes before the prompt and the temporary
// folder. The scripted prompt therefore outlives every dialog or box the form could still raise.
class EditorFormFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(form.Create());
    form.GetWidget()->show();
    // Processing events after show lets the tab control lay out its pages before any test looks at
    // them.
    QApplication::processEvents();
  }
  void TearDown() override { form.DestroyWindow(); }

  QString PathOf(const QString& name) const { return filesDir.filePath(name); }

  QTemporaryDir filesDir;
  uitest::ScriptedPrompt prompt;
  FormHost form;
};

}  // namespace edtest
