// Scripts the key selection dialog that a key page opens on a click: the
// script runs once the dialog is up, notes what the dialog was opened on,
// chooses a code in its lists as a user would and presses OK (1018) or
// Cancel (1003). Every dialog that opens without a script is cancelled and
// counted, so no test ever waits.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <optional>

#include "chip/keytables.h"
#include "solva_editor/dialogs/key_event_dlg.h"
#include "tests/platform/ui/ui_test_support.h"

namespace keypagetest {

constexpr int kOkButton = 1018;
constexpr int kCancelButton = 1003;

class KeyDialogScript {
 public:
  // One answer per dialog, in order: a code to choose and OK, or nothing (Cancel).
  std::deque<std::optional<std::uint16_t>> answers;
  std::vector<std::uint16_t> openedOn;  // m_wInitCode of each dialog that opened
  int unscripted = 0;

  // Runs `click` with this script armed: every key dialog that opens meanwhile
  // gets the next answer.
  template <class Click>
  void Run(Click click) {
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Answer(); });
    m_timer.start(1);
    click();
    m_timer.stop();
    QObject::disconnect(&m_timer, nullptr, nullptr, nullptr);
  }

 private:
  QTimer m_timer;

  // A modal window that is not a key dialog, and a key dialog that stays open
  // after its button, fail the test and are ended, so the click returns.
  void Answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;  // nothing opened
    auto* dialog = dynamic_cast<CKeyEventDlg*>(CWnd::FromWidget(modal));
    if (!dialog) {
      ADD_FAILURE() << "a modal window other than the key dialog opened: \"" << modal->windowTitle().toStdString()
                    << "\"";
      uitest::EndModalWindow(modal, IDCANCEL);
      return;
    }
    openedOn.push_back(dialog->m_wInitCode);
    if (answers.empty()) {
      ++unscripted;
      Press(*dialog, kCancelButton);
      return;
    }
    const std::optional<std::uint16_t> answer = answers.front();
    answers.pop_front();
    if (!answer) {
      Press(*dialog, kCancelButton);
      return;
    }
    Choose(*dialog, *answer);
    Press(*dialog, kOkButton);
  }

  // The lists set as a user sets them for `code`: a macro from the macro list;
  // otherwise the key row (by the whole code for media, mouse and LED codes,
  // by the low byte for the others) and the modifier of the high byte.
  static void Choose(CKeyEventDlg& dialog, std::uint16_t code) {
    const int high = code >> 8;
    dialog.m_cbMacro.SetCurSel(high == 0x02 ? (code & 0xFF) + 1 : 0);
    if (high == 0x02) return;
    const bool wholeCode = code == 0xFFFF || (high >= 0x01 && high <= 0x04);
    dialog.m_cbKey.SetCurSel(chip::find_key_by_code(wholeCode ? code : (code & 0xFF)));
    dialog.m_cbModifier.SetCurSel(!wholeCode && high >= 0xE0 && high <= 0xE7 ? 1 + (high - 0xE0) : 0);
  }

  static void Press(CKeyEventDlg& dialog, int id) {
    CWnd* button = dialog.GetDlgItem(id);
    if (button) static_cast<QPushButton*>(button->GetWidget())->click();
    if (dialog.GetWidget() && dialog.GetWidget()->isVisible()) {
      ADD_FAILURE() << "the key dialog stayed open after button " << id;
      dialog.EndDialog(IDCANCEL);
    }
  }
};

}  // namespace keypagetest
