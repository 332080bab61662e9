// CTabCustomData: the "Custom data" page (dialog 318). Its field holds the
// chip's 16 bytes of user data as (normally) 32 hex digits; the view's commands
// read and set it through the field's window text and GetBytes. It starts with
// 32 upper-case letters F, the data of an erased chip, and the keyboard focus.
#pragma once

#include "platform/ui/controls/static_text.h"
#include "solva_editor/controls/hex_edit.h"
#include "solva_editor/pages/tab_page.h"

class CTabCustomData : public CTabPage {
 public:
  static constexpr UINT IDD = 318;
  static constexpr int IDC_DATA = 1020;
  static constexpr int IDC_EXPLANATION = 1021;

  explicit CTabCustomData(CWnd* pParent = nullptr);
  ~CTabCustomData() override;

  CHexEdit m_editData;  // control 1020

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
};

namespace pages {
ui::DialogTemplate CustomDataTemplate();
}
