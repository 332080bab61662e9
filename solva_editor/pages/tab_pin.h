// CTabPin: the "PIN" page (dialog 317). Its "New PIN:" field holds the PIN,
// normally 16 hex digits, that a write gives the chip after programming and
// locks it with. The page leaves the field empty; the view puts the default PIN
// into it once all pages exist, and its commands read and set it through the
// window text and GetBytes.
#pragma once

#include "solva_editor/controls/hex_edit.h"
#include "solva_editor/pages/tab_page.h"

class CTabPin : public CTabPage {
 public:
  static constexpr UINT IDD = 317;
  static constexpr int IDC_NEW_PIN = 1001;
  static constexpr int IDC_EXPLANATION = 1019;

  explicit CTabPin(CWnd* pParent = nullptr);
  ~CTabPin() override;

  CHexEdit m_editNewPin;  // control 1001

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
};

namespace pages {
ui::DialogTemplate PinTemplate();
}
