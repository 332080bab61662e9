// CTabMouse: the "Mouse" page (dialog 313), the pointing-device settings. The
// page keeps the MouseBlock only in its controls: the view's commands take the
// block from it (StoreToBuffer) and put one into it (LoadFromBuffer,
// OnBnClickedLoadDefaults). Until one of those runs the page shows function
// "Off", every field "0" and no box ticked.
#pragma once

#include <array>

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "solva_editor/controls/hex_edit.h"
#include "solva_editor/pages/settings_bytes.h"
#include "solva_editor/pages/tab_page.h"

class CTabMouse : public CTabPage {
 public:
  static constexpr UINT IDD = 313;
  // Control ids of dialog 313.
  static constexpr int IDC_AXIS_MIN = 1001;
  static constexpr int IDC_AXIS_MAX = 1002;
  static constexpr int IDC_DEAD_ZONE_XY = 1003;
  static constexpr int IDC_DEAD_ZONE_Z = 1004;
  static constexpr int IDC_OPTION_FIRST = 1006;  // 1006 + k: option bit k
  static constexpr int IDC_FUNCTION = 1014;
  static constexpr int IDC_TABLE_FIRST = 1015;       // 1015 + k: table value k
  static constexpr int IDC_BALLISTICS_FIRST = 1023;  // 1023 + k: ballistics bit k
  static constexpr int IDC_LOAD_DEFAULTS = 1029;

  explicit CTabMouse(CWnd* pParent = nullptr);
  ~CTabMouse() override;

  // Shows the MouseBlock at buffer + 5 (bytes 5 to 19 are read; the block's
  // end byte is not): a chip answer to the pointing-device read, or a buffer
  // laid out like one.
  void LoadFromBuffer(const BYTE* buffer);
  // Writes the block shown into block[0..15]. The option and ballistics bits of
  // the ticked boxes are ORed into bytes 1 and 6 as they are (callers pass
  // zeros); each number is its field's low 8 bits; byte 15 is 0xFF. With no
  // function selected byte 0 is left as it is.
  void StoreToBuffer(BYTE* block);
  // Puts the default settings on the page (the "Load defaults" button; New).
  void OnBnClickedLoadDefaults();

  // Bound to the controls by DoDataExchange.
  CComboBox m_cbFunction;
  std::array<CHexEdit, MouseBlock::kTableSize> m_editTable;  // element k: byte 7 + k
  std::array<CButton, 4> m_chkBallistics;                    // element k: bit k of byte 6
  CHexEdit m_editAxisMax;
  CHexEdit m_editAxisMin;
  CHexEdit m_editDeadZoneXY;
  CHexEdit m_editDeadZoneZ;
  std::array<CButton, 8> m_chkOption;  // element k: bit k of byte 1

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 private:
  // The twelve number fields in the order they are configured.
  std::array<CHexEdit*, 12> NumberFields();
};

namespace pages {
ui::DialogTemplate MouseTemplate();
}
