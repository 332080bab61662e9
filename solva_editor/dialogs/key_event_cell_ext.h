// CKeyEventCellExt, "Key select for ext. cell mode": chooses one key and any
// set of modifiers for a slot of a Cell Extend macro.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialogs/dialog.h"

inline constexpr UINT IDD_KEY_EVENT_CELL_EXT = 324;
// Check box of modifier bit k is IDC_FIRST_MODIFIER_BOX + k (bit 0 L CTRL ...
// bit 7 R GUI, the bit order of the HID modifier byte).
inline constexpr int IDC_FIRST_MODIFIER_BOX = 1006;
inline constexpr int MODIFIER_BOX_COUNT = 8;

ui::DialogTemplate KeyEventCellExtTemplate();

class CKeyEventCellExt : public CDialog {
 public:
  explicit CKeyEventCellExt(CWnd* parent = nullptr);

  // Input and output: the key's usage byte. "None" gives 0x00, the empty
  // slot, so that it is not read back as 0xFF, "FN1".
  std::uint8_t m_nUsage = 0;
  std::uint8_t m_nModifiers = 0;                          // input and output: bit k = box 1006 + k ticked
  QString m_strLabel;                                     // output: the chosen row's label
  CComboBox m_cbKey;                                      // 1015
  std::array<CButton, MODIFIER_BOX_COUNT> m_chkModifier;  // 1006 to 1013

  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnBnClickedOk();
};
