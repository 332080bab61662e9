// CTabPwm: the "Backlight" page (dialog 315), the DimLED settings of the two DAC
// and three PWM outputs: a grid of five rows (DAC 0, DAC 1, PWM 0, PWM 1,
// PWM 2) and three columns (Init, Step, Flags). The field of row r and column c
// is control 1022 + 3r + c and byte 5c + r of the DimLedBlock; its value is its
// decimal text's low 8 bits. Init and Step take three typed digits, Flags one
// of 0 and 1; every field starts at "0".
#pragma once

#include <array>

#include "solva_editor/controls/hex_edit.h"
#include "solva_editor/pages/settings_bytes.h"
#include "solva_editor/pages/tab_page.h"

struct DimLedRow {
  CHexEdit m_editInit;
  CHexEdit m_editStep;
  CHexEdit m_editFlags;
};

class CTabPwm : public CTabPage {
 public:
  static constexpr UINT IDD = 315;
  static constexpr int IDC_FIELD_FIRST = 1022;
  static constexpr int FieldId(int row, int column) { return IDC_FIELD_FIRST + 3 * row + column; }

  explicit CTabPwm(CWnd* pParent = nullptr);
  ~CTabPwm() override;

  // buffer is laid out as the answer to the options read, with the DimLedBlock
  // at offsets 15 to 29: every field gets the decimal text of its byte. Nothing
  // else of the buffer is read.
  void SetDimLedValues(const BYTE* buffer);
  // Writes the 15 DimLedBlock bytes shown into dimLed[0..14], each field's
  // value cut to its low 8 bits.
  void GetDimLedValues(BYTE* dimLed);

  // The field of row r (0 to 4) and column c (0 Init, 1 Step, 2 Flags).
  CHexEdit& Field(int row, int column);

  std::array<DimLedRow, DIMLED_ROWS> m_dimRows;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
};

namespace pages {
ui::DialogTemplate PwmTemplate();
}
