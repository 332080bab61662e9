// A macro editor run on an image of the test's own, and how a person reads
// and works its slots.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "chip/config_image.h"
#include "solva_editor/dialogs/cell_time_dlg.h"
#include "solva_editor/dialogs/key_event_cell_ext.h"
#include "solva_editor/dialogs/key_event_simple_dlg.h"
#include "solva_editor/dialogs/macro_dlg.h"
#include "tests/solva_editor/dialogs/key_dialog_support.h"
#include "tests/solva_editor/modal_script.h"

namespace edtest {

inline constexpr int kMacroList = 1016;
inline constexpr int kModeList = 1030;
inline constexpr int kClear = 1032;
inline constexpr int kClose = 1005;
inline constexpr int kSlotButton0 = 2001;
inline constexpr int kSlotLabel0 = 3001;

class MacroDlgTest : public ::testing::Test {
 public:
  static QString SlotText(const CMacroDlg& d, int s) { return d.GetDlgItem(kSlotButton0 + s)->GetWindowText(); }
  static bool SlotShown(const CMacroDlg& d, int s) {
    return !d.GetDlgItem(kSlotButton0 + s)->GetWidget()->isHidden() &&
           !d.GetDlgItem(kSlotLabel0 + s)->GetWidget()->isHidden();
  }
  static void Type(const CMacroDlg& d, const PcKey& key) { TapPcKey(FocusOf(d), key); }
  static void ClickSlot(const CMacroDlg& d, int s) { Click(d, kSlotButton0 + s); }

 protected:
  void SetUp() override { dialog.m_pImage = &image; }

  // Macro n's record: 32 bytes at 0x900 + 32 n.
  std::uint8_t* Record(int n) { return image.data() + 0x900 + 32 * n; }
  // Slot s of macro n is byte s + 1.
  std::uint8_t& Slot(int n, int s) { return Record(n)[s + 1]; }

  int Run(const std::function<void(CMacroDlg&)>& script) { return RunModal<CMacroDlg>(dialog, script); }

  chip::ConfigImage image = chip::blank_config_image();
  CMacroDlg dialog;
};

// Arms a script for the slot dialog a click opens.
template <class Dialog>
void OnSlotDialog(std::function<void(Dialog&)> script) {
  ScriptNextModal([script = std::move(script)](CDialog& d) {
    auto* dialog = dynamic_cast<Dialog*>(&d);
    ASSERT_NE(dialog, nullptr);
    script(*dialog);
  });
}

}  // namespace edtest
