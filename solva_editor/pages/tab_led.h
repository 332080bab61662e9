// CTabLed: the "LED outputs" page (dialog 319): what each of the eight LED
// outputs shows. Row k has a list of the LedOutput items (control 1003 + k) and
// four modifier boxes Ctrl, Shift, Alt, GUI (control 1025 + 4k + m; the GUI box
// of "LED 7" is control 3). The boxes count only for "Locking + X" and
// "Sticky + X": choosing an item in a list unticks its row's boxes and enables
// them only for those two items.
#pragma once

#include <array>

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "solva_editor/pages/settings_bytes.h"
#include "solva_editor/pages/tab_page.h"

struct LedRow {
  CComboBox m_combo;
  std::array<CButton, 4> m_checkMod;  // Ctrl, Shift, Alt, GUI
};

class CTabLed : public CTabPage {
 public:
  static constexpr UINT IDD = 319;
  static constexpr int IDC_OUTPUT_FIRST = 1003;
  static constexpr int IDC_MODIFIER_FIRST = 1025;
  static constexpr int IDC_LED7_GUI = 3;
  static constexpr int ListId(int k) { return IDC_OUTPUT_FIRST + k; }
  static constexpr int ModifierId(int k, int m) {
    return k == 6 && m == 3 ? IDC_LED7_GUI : IDC_MODIFIER_FIRST + 4 * k + m;
  }

  explicit CTabLed(CWnd* pParent = nullptr);
  ~CTabLed() override;

  // Every row: "Off, LED not used", the four boxes unticked and disabled.
  void ResetLeds();
  // The LedOutput byte of row k: the selected item's byte (0xFF for "Off, LED
  // not used" and for no selection) ORed with the bits of the ticked boxes.
  BYTE GetLedValue(int k);
  // Shows value in row k: 0x00-0x05, 0x10 and 0x11 select their item and leave
  // the boxes as they are; 0x20-0x2F and 0x30-0x3F select "Locking + X" or
  // "Sticky + X", enable the boxes and tick those whose bit is set (none is
  // unticked); every other value selects "Off, LED not used". Callers run
  // ResetLeds first.
  void SetLedValue(int k, BYTE value);

  std::array<LedRow, LED_OUTPUT_COUNT> m_ledRows;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 private:
  LedRow* Row(int k);
};

namespace pages {
ui::DialogTemplate LedTemplate();
}
