// CCellTimeDlg, "Timeout": chooses the character-change timeout of a Cell or
// Cell Extend macro, 0 to 25400 ms in steps of 100 ms.
#pragma once

#include <cstdint>

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialogs/dialog.h"

inline constexpr UINT IDD_CELL_TIME = 322;
inline constexpr int IDC_TIMEOUT_LIST = 1034;

ui::DialogTemplate CellTimeDlgTemplate();

class CCellTimeDlg : public CDialog {
 public:
  explicit CCellTimeDlg(CWnd* parent = nullptr);

  CComboBox m_cbTimeout;        // 1034: item i is i x 100 ms
  std::uint8_t m_nTimeout = 0;  // input and output: the chosen item; 0xFF when none

  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnBnClickedOk();
};
